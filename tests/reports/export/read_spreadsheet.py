#!/usr/bin/python3
"""Prints every filled cell of a spreadsheet, one a line, as the spreadsheet
libraries of others read it: SHEET<TAB>ROW<TAB>COLUMN<TAB>n|s<TAB>VALUE (n: a
number, written with repr; s: a text)."""
import sys


def xlsx(path):
    import openpyxl
    book = openpyxl.load_workbook(path)
    for sheet in book.worksheets:
        for row in sheet.iter_rows():
            for cell in row:
                if cell.value is None:
                    continue
                kind = 'n' if isinstance(cell.value, (int, float)) else 's'
                yield sheet.title, cell.row, cell.column, kind, cell.value


def ods(path):
    from odf.opendocument import load
    from odf import table, teletype
    document = load(path)
    for sheet in document.spreadsheet.getElementsByType(table.Table):
        row_number = 0
        for row in sheet.getElementsByType(table.TableRow):
            row_number += 1
            column = 0
            for cell in row.getElementsByType(table.TableCell):
                repeated = int(cell.getAttribute('numbercolumnsrepeated') or 1)
                column += 1
                if cell.getAttribute('valuetype') == 'float':
                    yield (sheet.getAttribute('name'), row_number, column, 'n',
                           float(cell.getAttribute('value')))
                elif teletype.extractText(cell):
                    yield (sheet.getAttribute('name'), row_number, column, 's',
                           teletype.extractText(cell))
                column += repeated - 1


reader = xlsx if sys.argv[1].endswith('.xlsx') else ods
for sheet, row, column, kind, value in reader(sys.argv[1]):
    text = repr(float(value)) if kind == 'n' else str(value).replace('\t', ' ').replace('\n', ' ')
    print(f'{sheet}\t{row}\t{column}\t{kind}\t{text}')
