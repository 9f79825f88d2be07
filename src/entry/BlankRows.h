#pragma once
// Which data rows of a grid hold a record. The rows at the bottom of a
// challan, deductee or salary grid in which nothing but, at most, column 1
// (the serial number the grid puts there) is filled are empty rows: the
// pre-creation checks leave them out, and the file writers must leave out
// exactly the same rows, so that nothing checked is dropped and nothing empty
// is written. An empty row between filled rows is a record like any other.

namespace forms {
class Sheet;
}

namespace kep::entry {

// True when every column from 2 to the last (hidden columns included) of
// `row` holds the empty text.
bool IsEmptyRow(const forms::Sheet& grid, int row);
// The last data row that is not empty; 2 (the last heading row) when every
// data row is empty or the grid has none.
int LastFilledRow(const forms::Sheet& grid);

}  // namespace kep::entry
