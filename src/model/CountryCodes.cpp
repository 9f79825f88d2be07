/*
 * Holds the Form 27Q country and remittance tables as constexpr arrays of code and name views, and
 * answers lookups and grid list texts from them. Each lookup goes through a hash index, keyed by
 * name or by code, that MakeIndex builds from a table inside a function-local static on first use.
 * Each list text is built once from the table's names: SortedNames copies and byte-sorts them, and
 * JoinWithTabs puts "Select" first and a Tab after every item. Every index and text is built
 * lazily, so callers need no set-up call and may use the functions in any order.
 */
#include "model/CountryCodes.h"

#include <algorithm>
#include <array>
#include <unordered_map>
#include <utility>
#include <vector>

namespace kep {

namespace {

using model::CodeName;

// Row n (from 1) has the code n with two digits up to "98"; from row 99 the
// code is n + 1 with three digits, so "99" is no country.
constexpr std::array<CodeName, 285> kCountries{{
    {"01", "AFGHANISTAN"},
    {"02", "AKROTIRI"},
    {"03", "ALBANIA"},
    {"04", "ALGERIA"},
    {"05", "AMERICAN SAMOA"},
    {"06", "ANDORRA"},
    {"07", "ANGOLA"},
    {"08", "ANGUILLA"},
    {"09", "ANTARCTICA"},
    {"10", "ANTIGUA AND BARBUDA"},
    {"11", "ARGENTINA"},
    {"12", "ARMENIA"},
    {"13", "ARUBA"},
    {"14", "ASHMORE AND CARTIER ISLANDS"},
    {"15", "AUSTRALIA"},
    {"16", "AUSTRIA"},
    {"17", "AZERBAIJAN"},
    {"18", "BAHRAIN"},
    {"19", "BAILIWICK OF GUERNSEY"},
    {"20", "BAILIWICK OF JERSEY"},
    {"21", "BAKER ISLAND"},
    {"22", "BANGLADESH"},
    {"23", "BARBADOS"},
    {"24", "BELARUS"},
    {"25", "BELGIUM"},
    {"26", "BELIZE"},
    {"27", "BENIN PORTO"},
    {"28", "BERMUDA"},
    {"29", "BHUTAN"},
    {"30", "BOLIVIA"},
    {"31", "BOSNIAAND HERZEGOVINA"},
    {"32", "BOTSWANA"},
    {"33", "BOUVET ISLAND"},
    {"34", "BRAZIL"},
    {"35", "BRITISH INDIAN OCEAN TERRITORY"},
    {"36", "BRUNEI"},
    {"37", "BULGARIA"},
    {"38", "BURKINA FASO"},
    {"39", "BURUNDI"},
    {"40", "CAMBODIA"},
    {"41", "CAMEROON"},
    {"42", "CANADA"},
    {"43", "CAPE VERDE"},
    {"44", "CAYMAN ISLANDS"},
    {"45", "CENTRAL AFRICAN REPUBLIC"},
    {"46", "CHAD"},
    {"47", "CHILE"},
    {"48", "CHINA"},
    {"49", "CHRISTMAS ISLAND"},
    {"50", "CLIPPERTON ISLAND"},
    {"51", "COCOS (KEELING) ISLANDS"},
    {"52", "COLOMBIA"},
    {"53", "COMMONWEALTH OF PUERTO RICO"},
    {"54", "COMMONWEALTH OF NORTH MARIANA ISLDS"},
    {"55", "COMOROS"},
    {"56", "CONGO,DEMOCRATIC REPUBLIC OF THE"},
    {"57", "CONGO,REPUBLIC OF THE"},
    {"58", "COOK ISLANDS"},
    {"59", "CORAL SEA ISLANDS"},
    {"60", "CORAL SEA ISLANDS TERRITORY"},
    {"61", "COSTA RICA"},
    {"62", "COTE D'IVOIRE"},
    {"63", "CROATIA"},
    {"64", "CUBA"},
    {"65", "CYPRUS"},
    {"66", "CZECH REPUBLIC"},
    {"67", "DENMARK"},
    {"68", "DEPARTMENTAL COLLECTIVITY OF MAYOTTE"},
    {"69", "DHEKELIA"},
    {"70", "DJIBOUTI"},
    {"71", "DOMINICA"},
    {"72", "DOMINICAN REPUBLIC"},
    {"73", "EAST TIMOR (TIMORLASTE)"},
    {"74", "ECUADOR"},
    {"75", "EGYPT"},
    {"76", "ELSALVADOR"},
    {"77", "EQUATORIAL GUINEA"},
    {"78", "ERITREA"},
    {"79", "ESTONIA"},
    {"80", "ETHIOPIA"},
    {"81", "FALKLAND ISLANDS (ISLAS MALVINAS)"},
    {"82", "FAROE ISLANDS"},
    {"83", "FIJI"},
    {"84", "FINLAND"},
    {"85", "FRANCE"},
    {"86", "FRENCH GUIANA"},
    {"87", "FRENCH POLYNESIA"},
    {"88", "FRENCH SOUTHERN ISLANDS"},
    {"89", "GABON"},
    {"90", "GEORGIA"},
    {"91", "GERMANY"},
    {"92", "GEURNSEY"},
    {"93", "GHANA"},
    {"94", "GIBRALTAR"},
    {"95", "GREECE"},
    {"96", "GREENLAND"},
    {"97", "GRENADA"},
    {"98", "GUADELOUPE"},
    {"100", "GUAM"},
    {"101", "GUATEMALA"},
    {"102", "GUERNSEY"},
    {"103", "GUINEA"},
    {"104", "GUINEABISSAU"},
    {"105", "GUYANA"},
    {"106", "HAITI"},
    {"107", "HEARD ISLAND AND MCDONALD ISLANDS"},
    {"108", "HONDURAS"},
    {"109", "HONG KONG"},
    {"110", "HOWLAND ISLAND"},
    {"111", "HUNGARY"},
    {"112", "ICELAND"},
    {"113", "INDIA"},
    {"114", "INDONESIA"},
    {"115", "IRAN"},
    {"116", "IRAQ"},
    {"117", "IRELAND"},
    {"118", "ISLE OF MAN"},
    {"119", "ISRAEL"},
    {"120", "ITALY"},
    {"121", "JAMAICA"},
    {"122", "JAN MAYEN"},
    {"123", "JAPAN"},
    {"124", "JARVIS ISLAND"},
    {"125", "JERSEY"},
    {"126", "JOHNSTON ATOLL"},
    {"127", "JORDAN"},
    {"128", "KAZAKHSTAN"},
    {"129", "KENYA"},
    {"130", "KINGMAN REEF"},
    {"131", "KIRIBATI"},
    {"132", "KOREA, NORTH"},
    {"133", "KOREA, SOUTH"},
    {"134", "KOSOVO"},
    {"135", "KUWAIT"},
    {"136", "KYRGYZSTAN"},
    {"137", "LAOS"},
    {"138", "LATVIA"},
    {"139", "LEBANON"},
    {"140", "LESOTHO"},
    {"141", "LIBERIA"},
    {"142", "LIBYA"},
    {"143", "LIECHTENSTEIN"},
    {"144", "LITHUANIA"},
    {"145", "LUXEMBOURG"},
    {"146", "MACAU"},
    {"147", "MACEDONIA"},
    {"148", "MADAGASCAR"},
    {"149", "MALAWI"},
    {"150", "MALAYSIA"},
    {"151", "MALAYSIA (LABUAN)"},
    {"152", "MALDIVES"},
    {"153", "MALI"},
    {"154", "MALTA"},
    {"155", "MARSHALLISLANDS"},
    {"156", "MARTINIQUE"},
    {"157", "MAURITANIA"},
    {"158", "MAURITIUS"},
    {"159", "MAYOTTE"},
    {"160", "MEXICO"},
    {"161", "MICRONESIA, FEDERATED STATES OF"},
    {"162", "MIDWAY ISLANDS"},
    {"163", "MOLDOVA"},
    {"164", "MONACO"},
    {"165", "MONGOLIA"},
    {"166", "MONTENEGRO"},
    {"167", "MONTSERRAT"},
    {"168", "MOROCCO"},
    {"169", "MOZAMBIQUE"},
    {"170", "MYANMAR (BURMA)"},
    {"171", "NAMIBIA"},
    {"172", "NAURU"},
    {"173", "NAVASSA ISLAND"},
    {"174", "NEPAL"},
    {"175", "NETHERLANDS"},
    {"176", "NETHERLANDS ANTILLES"},
    {"177", "NEW CALEDONIA"},
    {"178", "NEWZEALAND"},
    {"179", "NICARAGUA"},
    {"180", "NIGER"},
    {"181", "NIGERIA"},
    {"182", "NIUE"},
    {"183", "NORFOLK ISLAND"},
    {"184", "NORTHERN MARIANA ISLANDS"},
    {"185", "NORWAY"},
    {"186", "OMAN"},
    {"187", "PAKISTAN"},
    {"188", "PALAU"},
    {"189", "PALMYRA ATOLL"},
    {"190", "PANAMA"},
    {"191", "PAPUA NEW GUINEA"},
    {"192", "PARACEL ISLANDS"},
    {"193", "PARAGUAY"},
    {"194", "PERU"},
    {"195", "PHILIPPINES"},
    {"196", "PITCAIRN ISLANDS"},
    {"197", "PITCAIRN, HENDERSON, DUCIE & OENO ISLDS"},
    {"198", "POLAND"},
    {"199", "PORTUGAL"},
    {"200", "PUERTO RICO"},
    {"201", "QATAR"},
    {"202", "REUNION"},
    {"203", "ROMANIA"},
    {"204", "RUSSIA"},
    {"205", "RWANDA"},
    {"206", "SAINT BARTHELEMY"},
    {"207", "SAINT HELENA"},
    {"208", "SAINT KITTS AND NEVIS"},
    {"209", "SAINT LUCIA"},
    {"210", "SAINT MARTIN"},
    {"211", "SAINT PIERRE AND MIQUELON"},
    {"212", "SAINT VINCENT AND THE GRENADINES"},
    {"213", "SAMOA"},
    {"214", "SANMARINO"},
    {"215", "SAO TOME AND PRINCIPE"},
    {"216", "SAUDI ARABIA"},
    {"217", "SENEGAL"},
    {"218", "SERBIA"},
    {"219", "SEYCHELLES"},
    {"220", "SIERRA LEONE"},
    {"221", "SINGAPORE"},
    {"222", "SLOVAKIA"},
    {"223", "SLOVENIA"},
    {"224", "SOLOMON ISLANDS"},
    {"225", "SOMALIA"},
    {"226", "SOUTH AFRICA"},
    {"227", "SOUTH GEORGIA AND SOUTH SANDWICH ISLANDS"},
    {"228", "SPRATLY ISLANDS"},
    {"229", "SPAIN"},
    {"230", "SRI LANKA"},
    {"231", "ST. VINCENT & GRENADINES"},
    {"232", "SUDAN"},
    {"233", "SURINAME"},
    {"234", "SVALBARD"},
    {"235", "SWAZILAND"},
    {"236", "SWEDEN"},
    {"237", "SWITZERLAND"},
    {"238", "SYRIA"},
    {"239", "TAIWAN"},
    {"240", "TAJIKISTAN"},
    {"241", "TANZANIA"},
    {"242", "TERRITORIAL COLL OF ST.PIERRE & MIQUELON"},
    {"243", "TERRITORY OF AMERICAN SAMOA"},
    {"244", "TERRITORY OF ASHMORE AND CARTIER ISLANDS"},
    {"245", "TERRITORY OF CHRISTMAS ISLAND"},
    {"246", "TERRITORY OF COCOS (KEELING) ISLANDS"},
    {"247", "TERRITORY OF GUAM"},
    {"248", "TERRITORY OF HEARD ISLD & MCD ISLDS"},
    {"249", "TERRITORY OF NORFOLK ISLAND"},
    {"250", "THAILAND"},
    {"251", "THE BAHAMAS"},
    {"252", "THE GAMBIA"},
    {"253", "TOGO"},
    {"254", "TOKELAU"},
    {"255", "TONGA"},
    {"256", "TRINIDAD AND TOBAGO"},
    {"257", "TUNISIA"},
    {"258", "TURKEY"},
    {"259", "TURKMENISTAN"},
    {"260", "TURKS AND CAICOS ISLANDS"},
    {"261", "TUVALU"},
    {"262", "UGANDA"},
    {"263", "UKRAINE"},
    {"264", "UNITED ARAB EMIRATES"},
    {"265", "UNITED KINGDOM"},
    {"266", "UNITED STATES VIRGIN ISLANDS"},
    {"267", "UNITED STATES OF AMERICA"},
    {"268", "URUGUAY"},
    {"269", "UZBEKISTAN"},
    {"270", "VANUATU"},
    {"271", "VATICAN CITY (HOLYSEE)"},
    {"272", "VENEZUELA"},
    {"273", "VIETNAM"},
    {"274", "VIRGIN ISLANDS, BRITISH"},
    {"275", "VIRGIN ISLANDS, U.S."},
    {"276", "WAKE ISLAND"},
    {"277", "WALLIS AND FUTUNA"},
    {"278", "WESTERN SAHARA"},
    {"279", "YEMEN"},
    {"280", "ZAMBIA"},
    {"281", "ZIMBABWE"},
    {"282", "COMBODIA"},
    {"283", "CONGO"},
    {"284", "IVORY COAST"},
    {"285", "WEST INDIES"},
    {"286", "BRITISH VIRGIN ISLANDS"},
}};

// Codes "1" to "65" without leading zeros, then "99". Twelve names end in one
// blank that belongs to the name; "35" ends in U+2019, "34" in a blank.
constexpr std::array<CodeName, 66> kRemittances{{
    {"1", "ADVERTISEMENT FEE"},
    {"2", "AMC CHARGES"},
    {"3", "ARCHITECTURAL SERVICES"},
    {"4", "BANDWIDTH CHARGES"},
    {"5", "BROKEREAGE CHARGES"},
    {"6", "BUSINESS INCOME OTHER THAN THAT COVERED BY CATEGORIES ABOVE "},
    {"7", "CARGO HANDLING SERVICES INSPECTION & LOGISTICS SERVICES"},
    {"8", "CELLULAR ROAMING CHARGES"},
    {"9", "CHARTER HIRE CHARGES (SHIPPING)"},
    {"10", "CLEARING & FORWARDING CHARGES"},
    {"11", "COMMISSION"},
    {"12", "COMMUNICATION CHARGES"},
    {"13", "CONSULTING SERVICES"},
    {"14", "DESIGNING FEE"},
    {"15", "DIRECTORS FEES "},
    {"16", "DIVIDEND"},
    {"17", "DRILLING"},
    {"18", "ENGINEERING SERVICES"},
    {"19", "EQUIPMENT RENTAL CHARGES"},
    {"20", "FABRICATION SERVICES"},
    {"21", "FEES FOR TECHNICAL SERVICES/ FEES FOR INCLUDED SERVICES "},
    {"22", "FREIGHT CHARGES"},
    {"23", "INCOME FROM IMMOVEABLE PROPERTY"},
    {"24", "INCOME FROM SHIPPING, INLAND WATERWAYS OR AIR TRANSPORT "},
    {"25", "INSTALLATION & COMMISSIONING SERVICES"},
    {"26", "INSURANCE COMMISSIONS "},
    {"27", "INTEREST PAYMENT"},
    {"28", "INVESTMENT INCOME "},
    {"29", "LEASE PAYMENT"},
    {"30", "LICENSING FEE"},
    {"31", "LONG TERM CAPITAL GAINS "},
    {"32", "MEMBERSHIP FEE"},
    {"33", "MOBILESTATION CHARGES"},
    {"34", "PAYMENTS FOR SOFTWARE BUNDLED WITH HARDWARE "},
    {"35", "PAYMENTS FOR SOFTWARE BUNDLED WITH HARDWARE’"},
    {"36", "PAYMENTS TO PROFESSORS, TEACHERS OR RESEARCH SCHOLARS "},
    {"37", "PAYMENTS TO SPORTS PERSON & ARTISTS"},
    {"38", "PAYMENTS TO STUDENTS OR BUSINESS APPRENTICE "},
    {"39", "PENSIONS(OTHER THAN THOSE RELATED TO PAST EMPLOYMENT)"},
    {"40", "PROCESSING CHARGES"},
    {"41", "PROFESSIONAL SERVICES"},
    {"42", "PURCHASE OF SOFTWARE"},
    {"43", "R&D CHARGES"},
    {"44", "REGISTRATION CHARGES"},
    {"45", "REIMBURSEMENT OF EXPENSES"},
    {"46", "REPATRIATION OF SURPLUS FUNDS"},
    {"47", "RETAINERSHIP FEES"},
    {"48", "RETENTION FEES"},
    {"49", "ROYALTY"},
    {"50", "SALES AND MARKETING SERVICES"},
    {"51", "SEISMIC DATA PROCESSING"},
    {"52", "SHORT TERM CAPITAL GAINS "},
    {"53", "SOFTWARE LICENCES"},
    {"54", "SPONSORSHIP FEES"},
    {"55", "SUBSCRIPTION FEES"},
    {"56", "SUPERVISION CHARGES"},
    {"57", "SURVEY FEES"},
    {"58", "TELECASTING SERVICES"},
    {"59", "TENDER FEES"},
    {"60", "TESTING CHARGES"},
    {"61", "TRAINING"},
    {"62", "WARRANTY SERVICES"},
    {"63", "WINNING FROM HORSE RACES. "},
    {"64", "WINNING FROM LOTTERIES, CROSSWORD PUZZLES, CARD GAMES AND OTHER GAMES OF ANY SORT."},
    {"65", "CONSULAR RECEIPTS"},
    {"99", "OTHER INCOME / OTHER (NOT IN THE NATURE OF INCOME)"},
}};

// Whole-text index of one column of a table; built once, read-only after.
using Index = std::unordered_map<std::string_view, std::string_view>;

// Builds a map from name to code (byName true) or from code to name. The views point into string
// literals, which have static storage, so the keys and values outlive any index. Should two rows
// share a key, emplace keeps the first row's value.
template <std::size_t N>
Index MakeIndex(const std::array<CodeName, N>& table, bool byName) {
  Index index;
  // Reserving N buckets up front keeps the map from rehashing while the N rows go in.
  index.reserve(N);
  for (const CodeName& row : table) {
    if (byName)
      index.emplace(row.name, row.code);
    else
      index.emplace(row.code, row.name);
  }
  return index;
}

// Whole-text lookup with no trimming or case folding, so "Select", "India" and any other text
// absent from the table give "". The found view is copied into the returned string.
std::string NameToCode(const Index& index, std::string_view name) {
  auto it = index.find(name);
  return it == index.end() ? std::string() : std::string(it->second);
}

std::string CodeToName(const Index& index, std::string_view code) {
  // The empty code is tested before the lookup and gives "Select", the list's first item, so a
  // blank cell shows the placeholder. funGetCountryCode("Select") then gives "" again.
  if (code.empty()) return "Select";
  auto it = index.find(code);
  // A code written other than as the table writes it is not found: "1" gives "" for a country,
  // because the table holds "01", and "99" gives "" because no country row has it.
  return it == index.end() ? std::string() : std::string(it->second);
}

template <std::size_t N>
std::vector<std::string_view> SortedNames(const std::array<CodeName, N>& table) {
  std::vector<std::string_view> names;
  names.reserve(N);
  for (const CodeName& row : table) names.push_back(row.name);
  std::sort(names.begin(), names.end());  // string_view compares as unsigned bytes
  return names;
}

std::string JoinWithTabs(const std::vector<std::string_view>& names) {
  // "Select" comes first, so list index 0 is always the placeholder. Every name, the last
  // included, is followed by a Tab: {"A", "B"} gives "Select\tA\tB\t".
  std::string text = "Select\t";
  for (std::string_view n : names) {
    text += n;
    text += '\t';
  }
  return text;
}

}  // namespace

namespace model {

// Both spans view constexpr arrays with static storage, so they stay valid for the whole run, and
// their rows are in code order.
std::span<const CodeName> CountryTable() { return kCountries; }
std::span<const CodeName> RemittanceTable() { return kRemittances; }

const std::string& CountryListText() {
  // The lambda runs once, on the first call. C++ initialises a function-local static only once,
  // even when first calls overlap, and every later call returns the same string.
  static const std::string text = [] {
    std::vector<std::string_view> names = SortedNames(kCountries);
    // The one place where the list keeps the table's order against the
    // character order: Puerto Rico's commonwealth before North Mariana's.
    auto north = std::find(names.begin(), names.end(), "COMMONWEALTH OF NORTH MARIANA ISLDS");
    // Byte order puts N before P, so the two names come out adjacent with North Mariana first. The
    // swap happens only when both are found and stand side by side in that order; otherwise the
    // sorted order stays as it is.
    if (north != names.end() && std::next(north) != names.end() && *std::next(north) == "COMMONWEALTH OF PUERTO RICO")
      std::iter_swap(north, std::next(north));
    return JoinWithTabs(names);
  }();
  return text;
}

const std::string& RemittanceListText() {
  // No reordering here. The code "99" name, "OTHER INCOME / OTHER (NOT IN THE NATURE OF INCOME)",
  // sorts among the names beginning with O, before the PAYMENTS names, not at the end as in the
  // table.
  static const std::string text = JoinWithTabs(SortedNames(kRemittances));
  return text;
}

}  // namespace model

namespace basGlobalFunctions {

namespace {
// One index per table and direction, each built on the first call of the lookup that reads it; an
// index whose lookup is never called is never built.
const Index& CountryByName() {
  static const Index index = MakeIndex(kCountries, true);
  return index;
}
const Index& CountryByCode() {
  static const Index index = MakeIndex(kCountries, false);
  return index;
}
const Index& RemittanceByName() {
  static const Index index = MakeIndex(kRemittances, true);
  return index;
}
const Index& RemittanceByCode() {
  static const Index index = MakeIndex(kRemittances, false);
  return index;
}
}  // namespace

// For example, "INDIA" gives "113" and "113" gives "INDIA".
std::string funGetCountryCode(std::string_view name) { return NameToCode(CountryByName(), name); }
std::string funGetCountryName(std::string_view code) { return CodeToName(CountryByCode(), code); }
// Trailing blanks belong to the names, so "DIRECTORS FEES" without its blank gives "", while
// "DIRECTORS FEES " gives "15".
std::string funGetRemittanceCode(std::string_view name) { return NameToCode(RemittanceByName(), name); }
std::string funGetRemittanceName(std::string_view code) { return CodeToName(RemittanceByCode(), code); }

}  // namespace basGlobalFunctions

}  // namespace kep
