#!/usr/bin/python3
"""Reads the workbooks that kasuberu-check search --xlsx writes with openpyxl, a reader of
another origin than the writer: texts, leading zeros, no formula, sheet names, the heading of a
shipped draw, column widths, the text format of the ticket's cells, and texts that XML refuses.

Usage: read_back_xlsx.py [EMULATOR] KASUBERU_CHECK
(the emulator, Wine, runs the Windows build's kasuberu-check.exe)
"""

import os
import pathlib
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
import zipfile

import openpyxl

CAPTIONS = ["Ｎｏ．", "名前", "組", "番号", "当たり種別"]
# Names that a spreadsheet would run as formulas, and a group and number with leading zeros.
TICKETS = [
    ("=SUM(A1:A2)", "01", "093884"),
    ("+81-3-1234", "02", "111111"),
    ("-1", "03", "222222"),
    ("@SUM(1)", "04", "333333"),
    ("=cmd|' /C calc'!A0", "05", "444444"),
    ("山田 太郎", "006", "093884"),
]
# Class 1 wins both 093884 tickets; class 2, named like a formula, the ticket of group 006;
# class 3, whose name Excel would refuse as a sheet name, the ticket of group 01.
AWKWARD_NAME = "'1/2等[特別]:*?\\" + "あ" * 30 + "'"
# Class 4, whose name holds control characters, the ticket of group 02.
CONTROL_NAME = "制御\x01\x1f"
WINNING = [
    ("1等", [("*", "*3884")]),
    ("=1+1", [("006", "*")]),
    (AWKWARD_NAME, [("01", "*")]),
    (CONTROL_NAME, [("02", "*")]),
]
MAIN = "{http://schemas.openxmlformats.org/spreadsheetml/2006/main}"


def write_cp932_lines(path, lines):
    path.write_bytes("".join(line + "\r\n" for line in lines).encode("cp932"))


def search_xlsx(check, folder, name, *arguments, env=None):
    out = folder / name
    run = subprocess.run([*check, "search", "--xlsx", str(out), *arguments], capture_output=True,
                         env=env)
    if run.returncode not in (0, 1) or run.stdout or run.stderr:
        raise AssertionError(f"{arguments}: exit {run.returncode}, {run.stdout!r}, {run.stderr!r}")
    return openpyxl.load_workbook(out)


def rows_of(sheet, first_row):
    return [[cell.value for cell in row] for row in sheet.iter_rows(min_row=first_row)]


def expect(actual, expected, what):
    if actual != expected:
        raise AssertionError(f"{what}: {actual!r}, expected {expected!r}")


def number_format_ids(path, cells):
    """The number format of each cell as the file gives it: openpyxl would map a format of the
    file's own with the code "@" to the format's built-in text format."""
    with zipfile.ZipFile(path) as archive:
        formats = ET.fromstring(archive.read("xl/styles.xml")).find(MAIN + "cellXfs")
        sheet = ET.fromstring(archive.read("xl/worksheets/sheet1.xml"))
    styles = {cell.get("r"): int(cell.get("s", "0")) for cell in sheet.iter(MAIN + "c")}
    return [formats[styles[cell]].get("numFmtId") for cell in cells]


def check_every_cell_is_a_value(book):
    for sheet in book.worksheets:
        for row in sheet.iter_rows():
            for cell in row:
                if cell.data_type == "f":
                    raise AssertionError(f"{cell.coordinate} is a formula: {cell.value!r}")


def main():
    check = sys.argv[1:]
    with tempfile.TemporaryDirectory(prefix="kasuberu-xlsx-") as name:
        folder = pathlib.Path(name)
        tickets = folder / "tickets.dat"
        winning = folder / "winning.ban"
        write_cp932_lines(tickets, [",".join(ticket) for ticket in TICKETS])
        lines = []
        for cls, pairs in WINNING:
            lines.append(f"{cls},{len(pairs)}")
            lines += [",".join(pair) for pair in pairs]
        write_cp932_lines(winning, lines)

        # Every ticket: the header on row 1, text cells as written, classes without the list's
        # trailing space, the row numbers as numbers.
        book = search_xlsx(check, folder, "all.xlsx", str(tickets), str(winning))
        sheet = book.active
        expect(book.sheetnames, ["全表示"], "sheet of every ticket")
        expect(rows_of(sheet, 1)[0], CAPTIONS, "header row")
        classes = ["1等 " + AWKWARD_NAME, "制御\ufffd\ufffd", None, None, None, "1等 =1+1"]
        expected = [[n + 1, *ticket, classes[n]] for n, ticket in enumerate(TICKETS)]
        expect(rows_of(sheet, 2), expected, "rows of every ticket")
        for row in sheet.iter_rows(min_row=2, min_col=2, max_col=4):
            for cell in row:
                expect(cell.data_type, "s", f"type of {cell.coordinate}")
        expect(sheet.freeze_panes, "A2", "frozen header")
        # Each column at least as wide as its longest text (a full-width character counts two),
        # up to a width of 60.
        for letter, column in zip("BCDE", range(1, 5)):
            # A control character, shown as U+FFFD, was one byte.
            texts = [str(r[column] or "").encode("cp932", "replace") for r in expected]
            longest = min(60, max(len(text) for text in texts))
            width = sheet.column_dimensions[letter].width
            if width < longest:
                raise AssertionError(f"column {letter} is {width} wide for {longest}")
        check_every_cell_is_a_value(book)
        # Names, groups and numbers in the format's own text format (49, "@"), which keeps a
        # number typed into the cell again as text, with its leading zeros.
        cells = [f"{letter}{row}" for row in range(2, len(TICKETS) + 2) for letter in "BCD"]
        expect(number_format_ids(folder / "all.xlsx", cells), ["49"] * len(cells),
               "number formats of names, groups and numbers")

        # One class, named like a formula; the sheet takes its name.
        book = search_xlsx(check, folder, "class.xlsx", "--show", "class=2", str(tickets),
                           str(winning))
        expect(book.sheetnames, ["=1+1"], "sheet of one class")
        expect(rows_of(book.active, 2), [[1, "山田 太郎", "006", "093884", "=1+1"]], "one class")
        check_every_cell_is_a_value(book)

        # A class whose name Excel does not take as a sheet's: at most 31 characters, none of
        # []:*?/\, no apostrophe first or last.
        book = search_xlsx(check, folder, "awkward.xlsx", "--show", "class=3", str(tickets),
                           str(winning))
        expect(book.sheetnames, ["_1_2等_特別_____" + "あ" * 18], "sheet named for an awkward class")
        expect(book.active["E2"].value, AWKWARD_NAME, "the class's own name in its cell")

        # Control characters in a class's name: replaced in the sheet's name and in its cells.
        book = search_xlsx(check, folder, "control.xlsx", "--show", "class=4", str(tickets),
                           str(winning))
        expect(book.sheetnames, ["制御\ufffd\ufffd"], "sheet named for a class with controls")
        expect(book.active["E2"].value, "制御\ufffd\ufffd", "class with controls in its cell")

        # A user's draw whose title is not UTF-8 and holds a control character: shown as U+FFFD.
        # Not under Wine (the program run through an emulator): Wine gives a program started
        # from Linux its own prefix's %APPDATA%, so the draw would not be found there; the
        # writer's text handling is the same code on both systems.
        if len(check) == 1:
            draws = folder / "data" / "kasuberu" / "draws"
            draws.mkdir(parents=True)
            (draws / "otoshidama-2027-own.ban").write_bytes(winning.read_bytes())
            (draws / "draws.tsv").write_bytes(
                "otoshidama-2027-own.ban\tお年玉付郵便はがき\t2027\t".encode() +
                b"\xff\x01 2027\t\t2027-01-19\t2027-07-20\t\n")
            data = str(folder / "data")
            book = search_xlsx(check, folder, "own.xlsx", str(tickets), "otoshidama-2027-own",
                               env={**os.environ, "XDG_DATA_HOME": data, "APPDATA": data})
            expect(book.active["A1"].value, "\ufffd\ufffd 2027", "title that is not UTF-8")

            # Prizes, kept beside the user's draw: a last column with each ticket's prize, an
            # amount alone as a number shown in yen, then each holder's total and the total of
            # all below a blank row. A prize in kind named like a formula stays text. (Class 4's
            # name holds control characters, which a prizes file cannot name.)
            (draws / "otoshidama-2027-own.prizes.tsv").write_text(
                f"1等\t700000000\n=1+1\t=stamps\n{AWKWARD_NAME}\t300\n", encoding="utf-8")
            book = search_xlsx(check, folder, "prizes.xlsx", "--show", "winners", str(tickets),
                               "otoshidama-2027-own",
                               env={**os.environ, "XDG_DATA_HOME": data, "APPDATA": data})
            sheet = book.active
            expect(rows_of(sheet, 4), [
                CAPTIONS + ["当せん金"],
                [1, *TICKETS[0], "1等 " + AWKWARD_NAME, 700000300],
                [2, *TICKETS[1], "制御\ufffd\ufffd", None],
                [3, *TICKETS[5], "1等 =1+1", "700,000,000円、=stamps"],
                [None] * 6,
                [None, TICKETS[0][0], None, None, "合計", 700000300],
                [None, TICKETS[5][0], None, None, "合計", "700,000,000円、=stamps 1本"],
                [None, None, None, None, "総合計", "1,400,000,300円、=stamps 1本"],
            ], "rows with prizes")
            expect(sheet["F5"].number_format, '#,##0"円"', "format of an amount")
            expect(sheet.auto_filter.ref, "A4:F7", "filter over the list alone")
            check_every_cell_is_a_value(book)

        # A shipped draw: its title and claim period above the table, a blank row, the header.
        book = search_xlsx(check, folder, "draw.xlsx", "--show", "winners", str(tickets),
                           "otoshidama-2025")
        sheet = book.active
        expect(book.sheetnames, ["当たり"], "sheet of the winners")
        expect(sheet["A1"].value, "2025年（令和7年）お年玉付郵便はがき", "draw title")
        expect(sheet["A2"].value, "引換期間 2025年1月21日～7月22日", "claim period")
        expect(sheet["A3"].value, None, "row between heading and table")
        expect(rows_of(sheet, 4)[0], CAPTIONS, "header row under the heading")
        expect(sheet.freeze_panes, "A5", "frozen header under the heading")
        check_every_cell_is_a_value(book)
    print("read back: texts, leading zeros, no formula, sheet names, heading, widths, text "
          "format, texts that XML refuses, prizes and their totals")
    return 0


if __name__ == "__main__":
    sys.exit(main())
