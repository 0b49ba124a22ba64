#!/usr/bin/env python3
"""The real Zorvan-Report on small rooms in fresh folders: the Linux program
directly, or the Windows program under Wine from the folder the environment's
ZORVAN_WINDOWS_BIN_DIR names, or with --x86 the 32-bit one (in Wine's 32-bit
prefix) from ZORVAN_WINDOWS_X86_BIN_DIR (without it the run ends with the skip
status 77).
Its table is read back with the csv module and with LibreOffice Calc, its page
with html.parser and, in a browser, with headless Chromium.

    report_program_test.py --linux PROGRAM
    report_program_test.py --windows WINE_RUN [--x86]
"""
import csv
import html.parser
import io
import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile
import time
import unittest
from xml.etree import ElementTree

# The program tests' shared choice of build, in testing/ at the top of the tree.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "testing"))
from program_build import argument_parser, program_under_test  # noqa: E402


def cp1251_lines(*lines):
    return b"".join(line.encode("cp1251") + b"\r\n" for line in lines)


class Program:
    """One platform's build, copied into a room folder and run there."""

    def __init__(self, name, built, runner):
        self.name, self.built, self.runner = name, built, runner

    def run(self, folder, *args, env=None):
        done = subprocess.run(self.command(folder, args), capture_output=True, timeout=240,
                              env=env)
        return done.returncode, done.stdout.decode("utf-8"), done.stderr.decode("utf-8")

    def run_in_terminal(self, folder, *args):
        """What a terminal shows: the program's output through a pseudo-terminal
        (on Windows it then writes to a console)."""
        command = shlex.join(self.command(folder, args))
        done = subprocess.run(["script", "-qec", command, "/dev/null"], capture_output=True,
                              timeout=240)
        return done.returncode, done.stdout.decode("utf-8")

    def command(self, folder, args):
        """Copied once per folder: Linux may keep a program that just ended
        with threads busy for a moment, and a copy over it would fail."""
        program = os.path.join(folder, os.path.basename(self.built))
        if not os.path.exists(program):
            shutil.copy(self.built, program)
        return self.runner + [program, *args]


PROGRAM = None  # the Program under test, set at start


class Room:
    """A fresh folder holding the record files, by default with a Cyrillic name."""

    def __init__(self, prefix="перепись-"):
        self.folder = tempfile.mkdtemp(prefix=prefix)

    def close(self):
        shutil.rmtree(self.folder, ignore_errors=True)

    def path(self, name):
        return os.path.join(self.folder, name)

    def write(self, name, data, age_seconds=0, written_at=None):
        with open(self.path(name), "wb") as file:
            file.write(data)
        if age_seconds or written_at:
            then = written_at or time.time() - age_seconds
            os.utime(self.path(name), (then, then))

    def read(self, name):
        with open(self.path(name), "rb") as file:
            return file.read()


class Tables(html.parser.HTMLParser):
    """Every table of a page as rows of cell texts, and every start tag."""

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.tables, self.tags, self.paragraphs, self.cell = [], [], [], None

    def handle_starttag(self, tag, attrs):
        self.tags.append(tag)
        if tag == "table":
            self.tables.append([])
        elif tag == "tr":
            self.tables[-1].append([])
        elif tag in ("td", "th", "p"):
            self.cell = ""

    def handle_endtag(self, tag):
        if tag in ("td", "th"):
            self.tables[-1][-1].append(self.cell)
            self.cell = None
        elif tag == "p":
            self.paragraphs.append(self.cell)
            self.cell = None

    def handle_data(self, data):
        if self.cell is not None:
            self.cell += data


def parse_page(data):
    parser = Tables()
    parser.feed(data.decode("utf-8"))
    parser.close()
    return parser


def table_headed(parser, first_heading):
    return next(t for t in parser.tables if t and t[0] and t[0][0] == first_heading)


def read_csv(data):
    assert data.startswith(b"\xef\xbb\xbf"), "the table starts with a byte-order mark"
    return list(csv.reader(io.StringIO(data[3:].decode("utf-8"), newline=""), delimiter=";"))


# Computer 1 lists Doom twice, computer 3 delivered nothing, computer 4's data
# are three days old, computer 5's clock runs a year ahead; "Тетрис" is in no
# findings file, "Old" and "герои меча и магии" in no games list.
GAMES = ["Doom", "Герои меча и магии", "Тетрис", "", "<script>alert(1)</script>",
         "=1+1", 'Say "hi"; bye']
FINDINGS = {
    1: ["Doom", "Doom", "Герои меча и магии", "", "=1+1"],
    2: ["Doom", "<script>alert(1)</script>", 'Say "hi"; bye', "Old"],
    4: ["Doom", "герои меча и магии"],
    5: ["Doom"],
}
AGE_SECONDS = {4: 3 * 24 * 3600, 5: -365 * 24 * 3600}


def make_room(room):
    room.write("config-s.zrx", cp1251_lines(*GAMES))
    for computer, lines in FINDINGS.items():
        room.write(f"result{computer}.zrx", cp1251_lines(*lines), AGE_SECONDS.get(computer, 0))


class ReportTest(unittest.TestCase):
    def setUp(self):
        self.rooms = []

    def tearDown(self):
        for room in self.rooms:
            room.close()

    def room(self, prefix="перепись-"):
        self.rooms.append(Room(prefix))
        return self.rooms[-1]

    def test_counts_the_room_into_table_and_page(self):
        room = self.room()
        make_room(room)
        status, out, err = PROGRAM.run(room.folder, "5")
        self.assertEqual(status, 0, err)
        shown = out.splitlines()
        self.assertEqual(len(shown), 2, out)
        self.assertTrue(shown[0].endswith("census.html") and shown[1].endswith("census.csv"))
        if PROGRAM.name == "Linux":
            self.assertEqual(shown, [room.path("census.html"), room.path("census.csv")])
        table = read_csv(room.read("census.csv"))
        page = parse_page(room.read("census.html"))
        self.check_table(table[1:])
        self.check_page(page)
        self.assertFalse([n for n in os.listdir(room.folder) if n.endswith(".part")])
        self.assertRegex(table[0][0], r"^Отчёт составлен \d\d\.\d\d\.\d{4} \d\d:\d\d:\d\d$")
        self.assertEqual(table[0], [page.paragraphs[0]], "both files carry the same census time")

    def check_table(self, rows):
        """Computer 3 has no data: its cells are empty, not 0."""
        self.assertEqual(rows[0], ["Игра", "1", "2", "3", "4", "5", "Компьютеров", "Доля, %",
                                   "Примечание"])
        self.assertEqual(rows[1:], [
            ["Doom", "1", "1", "", "1", "1", "4", "80", ""],
            ["Герои меча и магии", "1", "0", "", "0", "0", "1", "20", ""],
            ["Тетрис", "0", "0", "", "0", "0", "0", "0", ""],
            ["", "1", "0", "", "0", "0", "1", "20", ""],
            ["<script>alert(1)</script>", "0", "1", "", "0", "0", "1", "20", ""],
            ["'=1+1", "1", "0", "", "0", "0", "1", "20", ""],
            ['Say "hi"; bye', "0", "1", "", "0", "0", "1", "20", ""],
            ["Old", "0", "1", "", "0", "0", "1", "20", "нет в списке игр"],
            ["герои меча и магии", "0", "0", "", "1", "0", "1", "20", "нет в списке игр"],
        ])

    def check_page(self, page):
        self.assertNotIn("script", page.tags)
        summary = {row[0]: row[1] for row in page.tables[0]}
        self.assertEqual(summary, {"Компьютеров в классе": "5", "Прислали данные": "4",
                                   "Нет данных": "1", "Старые данные": "1",
                                   "Время компьютера впереди": "1", "Игр в списке": "7"})
        by_share = table_headed(page, "Игра")
        self.assertEqual(by_share[1], ["Doom", "4/5", "80%", "", "100%", "1, 2, 4, 5"])
        self.assertEqual(by_share[-1], ["Тетрис", "0/5", "0%", "", "0%", ""])
        names = [row[0] for row in by_share[1:]]
        self.assertIn("<script>alert(1)</script>", names)
        self.assertIn("(пустое название)", names)
        to_check = table_headed(page, "Компьютер")
        self.assertEqual([row[:2] for row in to_check[1:]],
                         [["3", "нет данных"], ["4", "старые данные"],
                          ["5", "время компьютера впереди"]])
        strays = table_headed(page, "Название")
        self.assertEqual(strays[1:], [["Old", "1", "2"], ["герои меча и магии", "1", "4"]])

    def test_share_just_below_a_half_rounds_down(self):
        # 23 of 40 is 57.49999999999999 in double precision.
        room = self.room()
        room.write("config-s.zrx", cp1251_lines("Doom"))
        for computer in range(1, 24):
            room.write(f"result{computer}.zrx", cp1251_lines("Doom"))
        status, _, err = PROGRAM.run(room.folder, "40")
        self.assertEqual(status, 0, err)
        self.assertEqual(read_csv(room.read("census.csv"))[2][-3:-1], ["23", "57"])
        by_share = table_headed(parse_page(room.read("census.html")), "Игра")
        self.assertEqual(by_share[1][1:3], ["23/40", "57%"])

    def test_file_dates_after_2038(self):
        # Noon UTC, so the same dates in every time zone. Both files are dated
        # years after the report's own clock, so both computers' clocks run
        # ahead; each is listed with its own date.
        room = self.room()
        room.write("config-s.zrx", cp1251_lines("Doom"))
        newest = 2223460800  # 16.06.2040
        room.write("result1.zrx", cp1251_lines("Doom"), written_at=newest - 3 * 24 * 3600)
        room.write("result2.zrx", cp1251_lines("Doom"), written_at=newest)
        status, _, err = PROGRAM.run(room.folder, "2")
        self.assertEqual(status, 0, err)
        to_check = table_headed(parse_page(room.read("census.html")), "Компьютер")
        self.assertEqual([row[:2] for row in to_check[1:]],
                         [["1", "время компьютера впереди"], ["2", "время компьютера впереди"]])
        self.assertTrue(to_check[1][2].startswith("13.06.2040 "), to_check[1])
        self.assertTrue(to_check[2][2].startswith("16.06.2040 "), to_check[2])

    def test_no_computers(self):
        room = self.room()
        room.write("config-s.zrx", cp1251_lines("Doom"))
        status, _, err = PROGRAM.run(room.folder)
        self.assertEqual(status, 0, err)
        rows = read_csv(room.read("census.csv"))
        self.assertEqual(rows[1:], [["Игра", "Компьютеров", "Доля, %", "Примечание"],
                                    ["Doom", "0", "0", ""]])
        summary = {row[0]: row[1] for row in parse_page(room.read("census.html")).tables[0]}
        self.assertEqual(summary["Компьютеров в классе"], "0")

    def test_a_folder_code_page_1251_cannot_hold(self):
        for prefix in ("Müller-", "日本-"):
            with self.subTest(prefix):
                room = self.room(prefix)
                room.write("config-s.zrx", cp1251_lines("Doom"))
                status, out, err = PROGRAM.run(room.folder, "0")
                self.assertEqual(status, 0, err)
                shown = out.splitlines()
                self.assertEqual(len(shown), 2, out)
                for line, name in zip(shown, ("census.html", "census.csv")):
                    self.assertIn(os.path.basename(room.folder), line)  # the name, whole
                    self.assertTrue(line.endswith(name), line)
                self.assertEqual(read_csv(room.read("census.csv"))[2], ["Doom", "0", "0", ""])

    def test_refusals_leave_the_old_report(self):
        old = {"census.html": b"old page", "census.csv": b"old table"}
        cases = [
            ("count above 255", ["256"], True, "целым от 0 до 255"),
            ("negative count", ["-1"], True, "целым от 0 до 255"),
            ("fractional count", ["2.5"], True, "целым от 0 до 255"),
            ("no games list", ["2"], False, "config-s.zrx"),
        ]
        for name, args, games_list, message in cases:
            with self.subTest(name):
                room = self.room()
                if games_list:
                    room.write("config-s.zrx", cp1251_lines("Doom"))
                for file, data in old.items():
                    room.write(file, data)
                status, out, err = PROGRAM.run(room.folder, *args)
                self.assertEqual(status, 1)
                self.assertEqual(out, "")
                self.assertIn(message, err)
                for file, data in old.items():
                    self.assertEqual(room.read(file), data)

    def test_a_terminal_shows_the_messages_in_full(self):
        room = self.room()
        room.write("config-s.zrx", cp1251_lines("Doom"))
        status, shown = PROGRAM.run_in_terminal(room.folder, "300")
        self.assertEqual(status, 1)
        self.assertIn("Zorvan-Report: число компьютеров должно быть целым от 0 до 255", shown)
        status, shown = PROGRAM.run_in_terminal(room.folder, "0")
        self.assertEqual(status, 0)
        self.assertIn(os.path.basename(room.folder), shown)  # the Cyrillic folder name, whole
        self.assertIn("census.csv", shown)

    def test_a_fifo_or_a_device_in_place_of_a_file(self):
        """One rule on both platforms: a findings file that is a FIFO or a
        device is a computer without data; a games list that is one is missing."""
        room = self.room()
        room.write("config-s.zrx", cp1251_lines("Doom"))
        room.write("result1.zrx", cp1251_lines("Doom"))
        os.mkfifo(room.path("result2.zrx"))
        os.symlink("/dev/zero", room.path("result3.zrx"))
        os.symlink("/dev/null", room.path("result4.zrx"))
        status, _, err = PROGRAM.run(room.folder, "4")
        self.assertEqual(status, 0, err)
        self.assertEqual(read_csv(room.read("census.csv"))[2], ["Doom", "1", "", "", "", "1", "25", ""])
        to_check = table_headed(parse_page(room.read("census.html")), "Компьютер")
        self.assertEqual([row[:2] for row in to_check[1:]],
                         [[str(i), "нет данных"] for i in (2, 3, 4)])

        os.remove(room.path("config-s.zrx"))
        os.mkfifo(room.path("config-s.zrx"))
        status, out, err = PROGRAM.run(room.folder, "4")
        self.assertEqual((status, out), (1, ""))
        self.assertIn("нет файла со списком игр", err)

    def test_a_failed_write_keeps_both_old_files(self):
        room = self.room()
        make_room(room)
        os.mkdir(room.path("census.html"))
        room.write("census.csv", b"old table")
        status, _, err = PROGRAM.run(room.folder, "5")
        self.assertEqual(status, 1)
        self.assertIn("census.html", err)
        self.assertEqual(room.read("census.csv"), b"old table")
        self.assertFalse([n for n in os.listdir(room.folder) if n.endswith(".part")])

    def test_a_new_report_replaces_the_old_whole(self):
        room = self.room()
        make_room(room)
        room.write("census.csv", b"x" * 100000)
        status, _, err = PROGRAM.run(room.folder, "5")
        self.assertEqual(status, 0, err)
        self.assertEqual(len(read_csv(room.read("census.csv"))), 11)

    def test_the_threads_end_without_touching_freed_memory(self):
        # With Wine's heap warnings on, storage used after its thread freed it
        # shows (a thread_local with a destructor on the worker threads: now
        # and then it left the program waiting forever at its exit).
        room = self.room()
        make_room(room)
        status, _, err = PROGRAM.run(room.folder, "5", env=dict(os.environ, WINEDEBUG="warn+heap"))
        self.assertEqual(status, 0, err)
        self.assertNotIn("warn:heap", err)

    def test_what_stands_at_the_temporary_names_neither_blocks_nor_redirects_the_report(self):
        # What cannot be removed without harm (a folder; under Wine a FIFO, and
        # a Linux symbolic link, which Wine shows as the file it leads to) stays,
        # and the report is written beside it under a fresh name.
        def read_only(room, name, outside):
            room.write(name, b"left")
            os.chmod(room.path(name), 0o444)

        def link_to_read_only(room, name, outside):
            os.chmod(outside, 0o444)
            os.symlink(outside, room.path(name))

        kinds = {
            "read-only file": read_only,
            "folder": lambda room, name, outside: os.mkdir(room.path(name)),
            "FIFO": lambda room, name, outside: os.mkfifo(room.path(name)),
            "symbolic link": lambda room, name, outside: os.symlink(outside, room.path(name)),
            "symbolic link to a read-only file": link_to_read_only,
        }
        plain = self.room()
        make_room(plain)
        self.assertEqual(PROGRAM.run(plain.folder, "4")[0], 0)
        plain_table = read_csv(plain.read("census.csv"))[1:]  # after the census time
        for kind, make in kinds.items():
            with self.subTest(kind):
                room = self.room()
                make_room(room)
                outside = os.path.join(self.room().folder, "outside.txt")
                with open(outside, "wb") as file:
                    file.write(b"not ours")
                for name in ("census.html.part", "census.csv.part"):
                    make(room, name, outside)
                mode = os.stat(outside).st_mode
                for _ in range(2):
                    status, _, err = PROGRAM.run(room.folder, "4")
                    self.assertEqual(status, 0, err)
                    self.assertEqual(read_csv(room.read("census.csv"))[1:], plain_table)
                with open(outside, "rb") as file:
                    self.assertEqual(file.read(), b"not ours")
                self.assertEqual(os.stat(outside).st_mode, mode)
                for name in ("census.html", "census.csv"):
                    self.assertTrue(os.path.isfile(room.path(name)))
                    self.assertFalse(os.path.islink(room.path(name)))
                self.assertFalse([n for n in os.listdir(room.folder) if re.search(r"\.\d+\.part$", n)])

    def test_browser_shows_names_as_text(self):
        room = self.room()
        make_room(room)
        status, _, err = PROGRAM.run(room.folder, "5")
        self.assertEqual(status, 0, err)
        dom = subprocess.run(chromium_command(room.path("profile")) +
                             ["--dump-dom", "file://" + room.path("census.html")],
                             capture_output=True, timeout=120)
        self.assertEqual(dom.returncode, 0, dom.stderr[-2000:])
        rendered = parse_page(dom.stdout)
        self.assertNotIn("script", rendered.tags)
        self.assertIn("<script>alert(1)</script>", [row[0] for row in table_headed(rendered, "Игра")])

    def test_the_page_prints_on_a4(self):
        room = self.room()
        make_room(room)
        status, _, err = PROGRAM.run(room.folder, "5")
        self.assertEqual(status, 0, err)
        pdf = room.path("census.pdf")
        printed = subprocess.run(chromium_command(room.path("profile")) +
                                 ["--no-pdf-header-footer", "--print-to-pdf=" + pdf,
                                  "file://" + room.path("census.html")],
                                 capture_output=True, timeout=120)
        self.assertEqual(printed.returncode, 0, printed.stderr[-2000:])
        boxes = re.findall(rb"/MediaBox \[0 0 ([0-9.]+) ([0-9.]+)\]", room.read("census.pdf"))
        self.assertTrue(boxes)
        for width, height in boxes:  # A4 is 595.28 by 841.89 points
            self.assertAlmostEqual(float(width), 595.3, delta=1)
            self.assertAlmostEqual(float(height), 841.9, delta=1)

    def test_a_spreadsheet_reads_the_table_as_meant(self):
        """LibreOffice Calc, headless and with its own profile, imports the table
        as a double-click would (";", UTF-8, formulas evaluated): no cell becomes
        a formula, names come back as text, a computer without data has empty
        cells and the counts are numbers."""
        room = self.room()
        names = ["=1+1", "\t=2+2", "+3", "-4", "@SUM(1)", "Doom; II", 'Say "hi"', "Ёлка"]
        room.write("config-s.zrx", cp1251_lines(*names))
        room.write("result1.zrx", cp1251_lines(*names, "=HYPERLINK(1)"))
        status, _, err = PROGRAM.run(room.folder, "2")
        self.assertEqual(status, 0, err)
        rows = calc_rows(room.path("census.csv"), room.path("calc"))
        self.assertFalse([cell for row in rows for cell in row if cell[2]], "no cell is a formula")
        guarded = ["'=1+1", "'\t=2+2", "'+3", "'-4", "'@SUM(1)", "Doom; II", 'Say "hi"', "Ёлка"]
        self.assertEqual([row[0] for row in rows[2:]],
                         [("string", name, False) for name in guarded + ["'=HYPERLINK(1)"]])
        for row in rows[2:]:
            self.assertEqual(row[1:4], [("float", "1", False), (None, "", False),
                                        ("float", "1", False)], row[0][1])


def calc_rows(table, folder):
    """Each row of the table as LibreOffice Calc reads it: per cell its value
    type, its text and whether it holds a formula."""
    os.makedirs(folder)
    done = subprocess.run(["soffice", "-env:UserInstallation=file://" + folder + "/profile",
                           "--headless", "--norestore",
                           "--infilter=CSV:59,34,76,1,,1049,false,true,false,false,false,-1,true",
                           "--convert-to", "fods", "--outdir", folder, table],
                          capture_output=True, timeout=180)
    converted = os.path.join(folder, "census.fods")
    if done.returncode != 0 or not os.path.exists(converted):
        raise AssertionError("LibreOffice did not read the table: " + done.stderr.decode()[-2000:])
    spaces = {"table": "urn:oasis:names:tc:opendocument:xmlns:table:1.0",
              "office": "urn:oasis:names:tc:opendocument:xmlns:office:1.0"}
    sheet = ElementTree.parse(converted).find(".//table:table", spaces)
    rows = []
    for row in sheet.iterfind("table:table-row", spaces):
        cells = []
        for cell in row.iterfind("table:table-cell", spaces):
            repeated = int(cell.get(f"{{{spaces['table']}}}number-columns-repeated", "1"))
            shown = cell_text(cell)
            value = (cell.get(f"{{{spaces['office']}}}value-type"), shown,
                     cell.get(f"{{{spaces['table']}}}formula") is not None)
            cells += [value] * min(repeated, 64)
        rows.append(cells)
    return rows


def cell_text(cell):
    """A cell's text, its paragraphs joined by LF and its tabs as TAB."""
    paragraphs = []
    for paragraph in cell:
        if not paragraph.tag.endswith("}p"):
            continue
        text = paragraph.text or ""
        for part in paragraph:
            text += ("\t" if part.tag.endswith("}tab") else "") + (part.tail or "")
        paragraphs.append(text)
    return "\n".join(paragraphs)


def chromium_command(profile):
    command = ["chromium", "--headless", "--disable-gpu", "--no-first-run",
               "--disable-background-networking", "--disable-component-update", "--disable-sync",
               "--user-data-dir=" + profile]
    if os.geteuid() == 0:
        command.append("--no-sandbox")  # Chromium's sandbox refuses to run as root
    return command


if __name__ == "__main__":
    args, rest = argument_parser().parse_known_args()
    PROGRAM = program_under_test(args, "Zorvan-Report.exe", Program)
    unittest.main(argv=[sys.argv[0]] + rest)
