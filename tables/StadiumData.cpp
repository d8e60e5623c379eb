/*
 * Builds one stadium record from a table row, reading cells 0 to 21 by position.
 */
#include "tables/StadiumData.h"

#include "tables/TableRow.h"

// Columns alternate between the record and its sub-records, so a column inserted in the file
// shifts each index after it. The two flags are true only for exactly 1; any other number reads as
// false.
StadiumData StadiumData::Read(const TableRow& row) {
    StadiumData data;
    data.TID = row.Int(0);
    data.info.name = row.Text(1);
    data.info.regionName = row.Text(2);
    data.nameStringTID = row.Int(3);
    data.resource = row.Text(4);
    data.icon = row.Text(5);
    data.info.seatCount = row.Int(6);
    data.info.penceL = row.Float(7);
    data.info.penceC = row.Float(8);
    data.info.penceR = row.Float(9);
    data.info.length = row.Float(10);
    data.info.home = row.Int(11);
    data.info.szInitial = row.Text(12);
    data.isUsed = row.Int(13) == 1;
    data.info.isDome = row.Int(14) == 1;
    data.display.HRFlashPath = row.Text(15);
    data.display.HRFirePath = row.Text(16);
    data.display.displayPath = row.Text(17);
    data.display.timePath = row.Text(18);
    data.lens.path_day = row.Text(19);
    data.lens.path_night = row.Text(20);
    data.lens.changeInning = row.Int(21);
    return data;
}
