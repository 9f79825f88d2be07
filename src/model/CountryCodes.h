#pragma once
// Countries of residence and natures of remittance of Form 27Q deductees. The
// grid shows both by name; the upload file carries them by code. The lookups
// match whole texts exactly: letter case and every blank count, and a code must
// be written as the table writes it ("01" for a country, "1" for a nature).

#include <span>
#include <string>
#include <string_view>

namespace kep {

namespace model {

struct CodeName {
  std::string_view code;
  std::string_view name;
};

// The 285 countries in code order: "01" to "98", then "100" to "286".
std::span<const CodeName> CountryTable();
// The 66 natures of remittance in code order: "1" to "65", then "99".
std::span<const CodeName> RemittanceTable();

// Item lists of the Form 27Q grid columns (country and nature of remittance):
// "Select" and every name of the table, each followed by a Tab, ordered by
// character code (the country list keeps "COMMONWEALTH OF PUERTO RICO" before
// "COMMONWEALTH OF NORTH MARIANA ISLDS"). Built once, on first use.
const std::string& CountryListText();
const std::string& RemittanceListText();

}  // namespace model

namespace basGlobalFunctions {

// Name to code: "" for "Select" and for any name not in the table.
std::string funGetCountryCode(std::string_view name);
std::string funGetRemittanceCode(std::string_view name);
// Code to name: "Select" for the empty text, "" for any code not in the table.
std::string funGetCountryName(std::string_view code);
std::string funGetRemittanceName(std::string_view code);

}  // namespace basGlobalFunctions

}  // namespace kep
