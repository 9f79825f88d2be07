start javaw -jar TDS_ZOL_STANDALONE_4.1.jar "My Statements/24QRQ1.txt" "My Statements/24QRQ1.err" "My Statements/24QRQ1.zol" "0" "4.1" "1" ""
