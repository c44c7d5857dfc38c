#!/usr/bin/env python3
"""Reads a file back with a real reader and prints what the reader sees, as JSON.

    read_sheet.py xlsx FILE          openpyxl
    read_sheet.py xls FILE           xlrd, with its formatting information
    read_sheet.py stream FILE NAME   xlrd's compound-file reader: the stream's size and SHA-256

A sheet is {"sheet", "widths": {column: characters}, "cells": [{"r", "c", "type", "value",
"format", "bold"}], "warnings"}: only cells that hold a value; type is text, number, date or
bool; dates are ISO texts to the millisecond. Whatever the reader warns about is in
"warnings", so that a test can insist on none.
"""
import datetime
import hashlib
import io
import json
import sys
import warnings


def iso(value):
    ms = round(value.microsecond / 1000)
    value = value.replace(microsecond=0) + datetime.timedelta(milliseconds=ms)
    return value.strftime("%Y-%m-%dT%H:%M:%S.") + "%03d" % (value.microsecond // 1000)


def read_xlsx(path):
    import openpyxl

    with warnings.catch_warnings(record=True) as caught:
        warnings.simplefilter("always")
        book = openpyxl.load_workbook(path)
        sheet = book.worksheets[0]
        cells = []
        for row in sheet.iter_rows():
            for cell in row:
                if cell.value is None:
                    continue
                if cell.data_type == "b":
                    kind, value = "bool", bool(cell.value)
                elif cell.data_type == "d":
                    kind, value = "date", iso(cell.value)
                elif cell.data_type == "n":
                    kind, value = "number", float(cell.value)
                else:
                    kind, value = "text", str(cell.value)
                cells.append({"r": cell.row - 1, "c": cell.column - 1, "type": kind,
                              "value": value, "format": cell.number_format,
                              "bold": bool(cell.font.b)})
        widths = {}
        for dim in sheet.column_dimensions.values():
            if dim.customWidth and dim.min:
                for column in range(dim.min, dim.max + 1):
                    widths[str(column - 1)] = dim.width
    return {"sheet": book.sheetnames[0], "widths": widths, "cells": cells,
            "warnings": "".join(str(w.message) + "\n" for w in caught)}


def read_xls(path):
    import xlrd

    log = io.StringIO()
    book = xlrd.open_workbook(path, formatting_info=True, logfile=log)
    sheet = book.sheet_by_index(0)
    cells = []
    for r in range(sheet.nrows):
        for c in range(sheet.ncols):
            cell = sheet.cell(r, c)
            if cell.ctype in (xlrd.XL_CELL_EMPTY, xlrd.XL_CELL_BLANK):
                continue
            if cell.ctype == xlrd.XL_CELL_TEXT:
                kind, value = "text", cell.value
            elif cell.ctype == xlrd.XL_CELL_NUMBER:
                kind, value = "number", cell.value
            elif cell.ctype == xlrd.XL_CELL_DATE:
                kind = "date"
                value = iso(xlrd.xldate.xldate_as_datetime(cell.value, book.datemode))
            elif cell.ctype == xlrd.XL_CELL_BOOLEAN:
                kind, value = "bool", bool(cell.value)
            else:
                kind, value = "error", cell.value
            xf = book.xf_list[cell.xf_index]
            cells.append({"r": r, "c": c, "type": kind, "value": value,
                          "format": book.format_map[xf.format_key].format_str,
                          "bold": bool(book.font_list[xf.font_index].bold)})
    widths = {str(c): info.width / 256 for c, info in sheet.colinfo_map.items()}
    return {"sheet": book.sheet_names()[0], "widths": widths, "cells": cells,
            "warnings": log.getvalue()}


def read_stream(path, name):
    from xlrd import compdoc

    log = io.StringIO()
    with open(path, "rb") as f:
        doc = compdoc.CompDoc(f.read(), logfile=log)
    stream = bytes(doc.get_named_stream(name))
    return {"size": len(stream), "sha256": hashlib.sha256(stream).hexdigest(),
            "warnings": log.getvalue()}


def main(argv):
    if len(argv) == 3 and argv[1] == "xlsx":
        result = read_xlsx(argv[2])
    elif len(argv) == 3 and argv[1] == "xls":
        result = read_xls(argv[2])
    elif len(argv) == 4 and argv[1] == "stream":
        result = read_stream(argv[2], argv[3])
    else:
        sys.exit(__doc__)
    json.dump(result, sys.stdout)


if __name__ == "__main__":
    main(sys.argv)
