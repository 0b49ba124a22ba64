#!/usr/bin/env python3
"""The real Zorvan-Collect on rooms in fresh folders: the Linux program
directly, or the Windows program under Wine from the folder the environment's
ZORVAN_WINDOWS_BIN_DIR names, or with --x86 the 32-bit one (in Wine's 32-bit
prefix) from ZORVAN_WINDOWS_X86_BIN_DIR (without it the run ends with the skip
status 77).
Sources that stall, read slowly or fail to read are made real by stalling_fs,
a FUSE file system each test starts and stops itself.

    collect_program_test.py --linux PROGRAM --stalling-fs STALLING_FS
    collect_program_test.py --windows WINE_RUN [--x86] --stalling-fs STALLING_FS
"""
import os
import selectors
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest

# The program tests' shared choice of build, in testing/ at the top of the tree.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "testing"))
from program_build import argument_parser, program_under_test  # noqa: E402

DAY = 24 * 60 * 60
OLD = b"old findings\r\n"


class Program:
    """One platform's build, copied into a program folder and run there."""

    def __init__(self, name, built, runner):
        self.name, self.built, self.runner = name, built, runner
        self.windows = name == "Windows"

    def installed(self, folder):
        """The program's path in `folder`, copied there first if need be."""
        program = os.path.join(folder, os.path.basename(self.built))
        if not os.path.exists(program):
            shutil.copy(self.built, program)
        return program

    def command(self, folder, args):
        return self.runner + [self.installed(folder), *args]

    def start(self, folder, *args, cwd=None, errors=subprocess.PIPE):
        return subprocess.Popen(self.command(folder, args), cwd=cwd or folder,
                                stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=errors)

    def run(self, folder, *args, cwd=None):
        """Status, output lines and error text, the output read to its end.
        Under Wine every process keeps its parent's Unix standard error for
        Wine's own messages, so a copier left behind holds it: there the
        errors go to a file, and only the output is read to its end."""
        with tempfile.TemporaryFile() as error_file:
            errors = error_file if self.windows else subprocess.PIPE
            started = self.start(folder, *args, cwd=cwd, errors=errors)
            out, err = started.communicate(timeout=240)
            if self.windows:
                error_file.seek(0)
                err = error_file.read()
        return started.returncode, out.decode("utf-8").splitlines(), err.decode("utf-8")

    def run_as_client(self, folder, *args):
        """Status, output lines and whether a pipe of the caller's was still
        open 2 s after the run ended, the program started as automation
        clients start it: on Linux with its output and errors on pipes and one
        more pipe's write end passed on beside them; on Windows by
        inheriting_caller, which passes on every inheritable handle it holds
        (under Wine the errors go to a file, as in run)."""
        if self.windows:
            caller = os.path.join(os.path.dirname(self.built), "..", "tests",
                                  "inheriting_caller.exe")
            command = self.runner + [caller, self.path(self.installed(folder)), *args]
            with tempfile.TemporaryFile() as error_file, subprocess.Popen(
                    command, cwd=folder, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                    stderr=error_file) as started:
                read, held = read_until_ended(started, [started.stdout])
            held = held or started.returncode == INHERITING_CALLER_STILL_HELD
        else:
            beside, beside_end = os.pipe()
            started = subprocess.Popen(self.command(folder, args), cwd=folder,
                                       stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                                       stderr=subprocess.PIPE, pass_fds=[beside_end])
            os.close(beside_end)
            with started, open(beside, "rb") as beside_pipe:
                read, held = read_until_ended(started,
                                              [started.stdout, started.stderr, beside_pipe])
        return started.returncode, read[started.stdout].decode("utf-8").splitlines(), held

    def path(self, path):
        """A Linux path as the program is given it."""
        return "Z:" + path.replace("/", "\\") if self.windows else path


PROGRAM = None  # the Program under test, set at start
STALLING_FS = None  # the FUSE file system's program
WINE_PREFIX = None  # Wine's prefix (script/wine-env.sh) when the Windows program is tested


INHERITING_CALLER_STILL_HELD = 99  # inheriting_caller's status for a pipe still open


def read_until_ended(process, pipes):
    """What each pipe gave until its end, and whether any was still open 2 s
    after `process` ended."""
    read = {pipe: b"" for pipe in pipes}
    deadline = time.monotonic() + 120
    with selectors.DefaultSelector() as waiting:
        for pipe in pipes:
            waiting.register(pipe, selectors.EVENT_READ)
        while waiting.get_map() and time.monotonic() < deadline:
            for key, _ in waiting.select(timeout=0.1):
                got = os.read(key.fd, 65536)
                read[key.fileobj] += got
                if not got:
                    waiting.unregister(key.fileobj)
            if process.poll() is not None:
                deadline = min(deadline, time.monotonic() + 2)
        held = bool(waiting.get_map())
    process.wait(timeout=120)
    return read, held


def write(path, data, modified=None):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as file:
        file.write(data)
    if modified is not None:
        os.utime(path, ns=(modified, modified))


def read(path):
    with open(path, "rb") as file:
        return file.read()


def modified_ns(path):
    return os.stat(path).st_mtime_ns


def reason_line(computer, source, reason):
    return "Компьютер %d: %s — %s" % (computer, source, reason)


class StallingMount:
    """stalling_fs showing `backing` at a fresh mount point; stopping it
    answers every stalled lookup with an error, so its callers can end."""

    def __init__(self, backing):
        self.point = tempfile.mkdtemp(prefix="mount-")
        # Each stalled lookup keeps one of the server's threads for good.
        self.server = subprocess.Popen([STALLING_FS, backing, self.point, "-f",
                                        "-o", "max_threads=1000"],
                                       stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                       stderr=subprocess.DEVNULL)
        for _ in range(200):
            if os.path.ismount(self.point):
                return
            time.sleep(0.02)
        self.stop()
        raise AssertionError("stalling_fs did not mount")

    def stop(self):
        self.server.kill()
        self.server.wait()
        subprocess.run(["fusermount3", "-u", "-z", self.point], stderr=subprocess.DEVNULL)
        os.rmdir(self.point)


class CollectTest(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp(prefix="сбор-")
        self.folder = os.path.join(self.root, "оператор")
        os.mkdir(self.folder)
        # Removed last, once every mount in it is gone.
        self.addCleanup(shutil.rmtree, self.root, ignore_errors=True)

    def target(self, computer):
        return os.path.join(self.folder, "result%d.zrx" % computer)

    def mount(self, backing):
        mount = StallingMount(backing)
        self.addCleanup(mount.stop)
        return mount.point

    def assert_kept_old(self, computer, when):
        self.assertEqual(read(self.target(computer)), OLD)
        self.assertEqual(modified_ns(self.target(computer)), when)

    def assert_no_leftovers(self):
        self.assertEqual([n for n in os.listdir(self.folder) if n.endswith(".part")], [])


class Reasons(CollectTest):
    def test_each_source_by_its_reason(self):
        room = os.path.join(self.root, "класс")
        now_ns = time.time_ns()
        # Bytes as they are: code page 1251, a lone LF, a NUL, no line end at the end.
        findings = "Игра один\r\nGame two\nтри".encode("cp1251") + b"\0tail"
        scanned = (now_ns // 10**9 - 3 * DAY) * 10**9 + 123_456_700  # Windows keeps 100 ns
        write(os.path.join(room, "pc1", "result.zrx"), findings, scanned)
        os.mkdir(os.path.join(room, "pc3"))
        os.mkdir(os.path.join(room, "pc3", "result.zrx"))
        os.mkdir(os.path.join(room, "pc4"))
        os.symlink("/dev/null", os.path.join(room, "pc4", "result.zrx"))
        ahead = (now_ns // 10**9 + 3 * DAY) * 10**9
        write(os.path.join(room, "pc5", "result.zrx"), b"x\r\n", ahead)
        old_time = now_ns - 10 * DAY * 10**9
        for computer in (1, 2, 3, 4):
            write(self.target(computer), OLD, old_time)

        source = PROGRAM.path(room + "/pc{N}/result.zrx")
        status, lines, err = PROGRAM.run(self.folder, "5", source, "--timeout", "5")
        self.assertEqual(status, 2, err)
        shown = lambda n: PROGRAM.path(room + "/pc%d/result.zrx" % n)
        self.assertEqual(lines, [
            reason_line(2, shown(2), "нет файла"),
            reason_line(3, shown(3), "не обычный файл"),
            reason_line(4, shown(4), "не обычный файл"),
            reason_line(5, shown(5), "время компьютера впереди"),
            "Собрано 2 из 5; нет файла: 2; не обычный файл: 3, 4; время компьютера впереди: 5",
        ])
        self.assertEqual(read(self.target(1)), findings)
        self.assertEqual(modified_ns(self.target(1)), scanned)
        self.assertEqual(modified_ns(self.target(5)), ahead)
        for computer in (2, 3, 4):
            self.assert_kept_old(computer, old_time)
        self.assert_no_leftovers()

    def test_every_computer_collected(self):
        """{NN} and {NNN} give leading zeros; a relative source is taken from
        the working folder; a count of 0 collects nothing and succeeds."""
        work = os.path.join(self.root, "работа")
        for computer in (1, 7, 12):
            write(os.path.join(work, "PC%02d" % computer, "r%03d.zrx" % computer),
                  b"game %d\r\n" % computer)
        status, lines, err = PROGRAM.run(self.folder, "12", "PC{NN}/r{NNN}.zrx", cwd=work)
        self.assertEqual(status, 2, err)
        self.assertEqual(lines[-1], "Собрано 3 из 12; нет файла: 2, 3, 4, 5, 6, 8, 9, 10, 11")
        for computer in (1, 7, 12):
            self.assertEqual(read(self.target(computer)), b"game %d\r\n" % computer)

        status, lines, err = PROGRAM.run(self.folder, "1", "PC{NN}/r{NNN}.zrx", cwd=work)
        self.assertEqual((status, lines, err), (0, ["Собрано 1 из 1"], ""))
        status, lines, err = PROGRAM.run(self.folder, "0", "PC{NN}/r{NNN}.zrx", cwd=work)
        self.assertEqual((status, lines, err), (0, ["Собрано 0 из 0"], ""))

    def test_unreadable_and_unwritable(self):
        """A source that fails mid-read keeps the old file; a findings file
        that cannot be replaced (a folder in its place) fails the run."""
        backing = os.path.join(self.root, "shares")
        write(os.path.join(backing, "pc1", "result.zrx"), b"a\r\n" * 100000)
        write(os.path.join(backing, "pc1", "result.zrx.broken"), b"")
        write(os.path.join(backing, "pc2", "result.zrx"), b"b\r\n")
        write(os.path.join(backing, "pc3", "result.zrx"), b"c\r\n")
        os.mkdir(self.target(3))
        old_time = time.time_ns() - DAY * 10**9
        write(self.target(1), OLD, old_time)
        shares = self.mount(backing)

        source = PROGRAM.path(shares + "/pc{N}/result.zrx")
        status, lines, err = PROGRAM.run(self.folder, "3", source)
        self.assertEqual(status, 1, err)
        self.assertEqual(lines[-1], "Собрано 1 из 3; не читается: 1; не удалось записать: 3")
        self.assertIn(reason_line(1, PROGRAM.path(shares + "/pc1/result.zrx"), "не читается"),
                      lines)
        self.assert_kept_old(1, old_time)
        self.assertEqual(read(self.target(2)), b"b\r\n")
        self.assertTrue(os.path.isdir(self.target(3)))
        self.assert_no_leftovers()


    def test_full_disk(self):
        """A copy that does not fit on the program's disk fails the run and
        leaves the old file; the other computer is collected."""
        disk = os.path.join(self.root, "small-disk")
        os.mkdir(disk)
        room_left = 2 * 1024 * 1024  # beside the program
        size_kib = (os.path.getsize(PROGRAM.built) + room_left) // 1024
        subprocess.run(["mount", "-t", "tmpfs", "-o", "size=%dk" % size_kib, "tmpfs", disk],
                       check=True)
        # Lazily: a Wine process that still holds the folder must not keep the
        # mount behind after the run.
        self.addCleanup(subprocess.run, ["umount", "--lazy", disk])
        PROGRAM.command(disk, [])
        old_time = time.time_ns() - DAY * 10**9
        write(os.path.join(disk, "result1.zrx"), OLD, old_time)
        room = os.path.join(self.root, "room")
        write(os.path.join(room, "pc1", "result.zrx"), b"x" * 2 * room_left)
        write(os.path.join(room, "pc2", "result.zrx"), b"small\r\n")
        status, lines, err = PROGRAM.run(disk, "2", PROGRAM.path(room + "/pc{N}/result.zrx"))
        self.assertEqual(status, 1, err)
        self.assertEqual(lines[-1], "Собрано 1 из 2; не удалось записать: 1")
        self.assertEqual(read(os.path.join(disk, "result1.zrx")), OLD)
        self.assertEqual(modified_ns(os.path.join(disk, "result1.zrx")), old_time)
        self.assertEqual(read(os.path.join(disk, "result2.zrx")), b"small\r\n")
        self.assertEqual([n for n in os.listdir(disk) if n.endswith(".part")], [])


class UncShare(CollectTest):
    """UNC paths are Windows' own: a test of the Windows program only."""

    def test_unc_share(self):
        """A share as \\\\HOST\\SHARE\\…, which Wine maps to a folder."""
        share = os.path.join(self.root, "share")
        write(os.path.join(share, "PC02", "result.zrx"), b"unc\r\n")
        host = "zorvan-test-%d" % os.getpid()
        hosts = os.path.join(WINE_PREFIX, "dosdevices", "unc")
        os.makedirs(os.path.join(hosts, host))
        self.addCleanup(shutil.rmtree, os.path.join(hosts, host))
        os.symlink(share, os.path.join(hosts, host, "zorvan"))
        source = "\\\\%s\\zorvan\\PC{NN}\\result.zrx" % host
        status, lines, err = PROGRAM.run(self.folder, "2", source)
        self.assertEqual(status, 2, err)
        self.assertEqual(lines, [reason_line(1, source.replace("{NN}", "01"), "нет файла"),
                                 "Собрано 1 из 2; нет файла: 1"])
        self.assertEqual(read(self.target(2)), b"unc\r\n")


class Refusals(CollectTest):
    def test_refused_command_lines(self):
        source = PROGRAM.path(self.root + "/pc{N}/result.zrx")
        own = PROGRAM.path(self.folder + "/result{N}.zrx")
        cases = [
            ("no arguments", [], "вызов: Zorvan-Collect N ИСТОЧНИК"),
            ("no source", ["3"], "вызов: Zorvan-Collect N ИСТОЧНИК"),
            ("an argument too many", ["3", source, "more"], "вызов: Zorvan-Collect N ИСТОЧНИК"),
            ("count above 255", ["256", source], "число компьютеров должно быть целым от 0 до 255"),
            ("count a fraction", ["1.5", source], "число компьютеров должно быть целым"),
            ("count negative", ["-1", source], "число компьютеров должно быть целым"),
            ("no placeholder", ["3", PROGRAM.path(self.root + "/result.zrx")],
             "нет номера компьютера: {N}, {NN} или {NNN}"),
            ("the folder's own files", ["3", own], "файл в папке самой программы"),
            ("the same through ..", ["3", PROGRAM.path(self.folder + "/x/../result{N}.zrx")],
             "файл в папке самой программы"),
            ("another computer's file", ["20", PROGRAM.path(self.folder + "/result1{N}.zrx")],
             "источник компьютера 1 "),
            ("timeout without seconds", ["3", source, "--timeout"], "время ожидания"),
            ("timeout of 0", ["3", source, "--timeout", "0"], "время ожидания"),
            ("timeout not a number", ["3", source, "--timeout", "soon"], "время ожидания"),
        ]
        if PROGRAM.windows:
            cases.append(("own files in other letter case",
                          ["3", own.replace("result", "RESULT").upper()],
                          "файл в папке самой программы"))
        for name, args, message in cases:
            with self.subTest(name):
                status, lines, err = PROGRAM.run(self.folder, *args)
                self.assertEqual(status, 1)
                self.assertEqual(lines, [])
                self.assertTrue(err.startswith("Zorvan-Collect: "), err)
                self.assertIn(message, err)
        self.assertEqual(sorted(os.listdir(self.folder)), [os.path.basename(PROGRAM.built)])

    def test_program_folder_that_takes_no_files(self):
        backing = os.path.join(self.root, "read-only")
        os.mkdir(backing)
        PROGRAM.command(backing, [])  # the program copied in before the mount
        write(os.path.join(self.root, "pc1", "result.zrx"), b"a\r\n")
        folder = self.mount(backing)
        status, lines, err = PROGRAM.run(folder, "1", PROGRAM.path(self.root + "/pc{N}/result.zrx"),
                                         cwd=self.root)
        self.assertEqual((status, lines), (1, []))
        self.assertIn("не удалось записать в папку программы", err)


class StalledSources(CollectTest):
    def test_stalled_room_ends_within_the_timeout(self):
        """255 computers, 40 of them never answering: the run ends within its
        timeout and 2 s, its output read to the end, the other 215 collected."""
        backing = os.path.join(self.root, "shares")
        stalled = set(range(3, 256, 6)[:40])
        for computer in range(1, 256):
            write(os.path.join(backing, "pc%d" % computer, "result.zrx"),
                  b"game of %d\r\n" % computer * 2000)
            if computer in stalled:
                write(os.path.join(backing, "pc%d" % computer, "result.zrx.hang"), b"")
        old_time = time.time_ns() - DAY * 10**9
        for computer in (3, 9):
            write(self.target(computer), OLD, old_time)
        shares = self.mount(backing)

        timeout = 4
        started = time.monotonic()
        status, lines, err = PROGRAM.run(self.folder, "255",
                                         PROGRAM.path(shares + "/pc{N}/result.zrx"),
                                         "--timeout", str(timeout))
        elapsed = time.monotonic() - started
        self.assertLess(elapsed, timeout + 2)
        self.assertEqual(status, 2, err)
        self.assertEqual(lines[-1], "Собрано 215 из 255; нет ответа: " +
                         ", ".join(str(n) for n in sorted(stalled)))
        for computer in range(1, 256):
            if computer not in stalled:
                self.assertEqual(read(self.target(computer)), b"game of %d\r\n" % computer * 2000)
        for computer in (3, 9):
            self.assert_kept_old(computer, old_time)

    def test_a_slow_source_is_never_cut_off(self):
        """A source that answers all along is copied whole, however long it
        takes, while another beside it is given up after the timeout."""
        backing = os.path.join(self.root, "shares")
        slow = bytes(range(256)) * (16 * 1024)  # 4 MiB, 64 slow reads
        write(os.path.join(backing, "pc1", "result.zrx"), slow)
        write(os.path.join(backing, "pc1", "result.zrx.slow"), b"")
        write(os.path.join(backing, "pc2", "result.zrx"), b"b\r\n")
        write(os.path.join(backing, "pc2", "result.zrx.hang"), b"")
        shares = self.mount(backing)
        started = time.monotonic()
        status, lines, err = PROGRAM.run(self.folder, "2",
                                         PROGRAM.path(shares + "/pc{N}/result.zrx"),
                                         "--timeout", "0.5")
        self.assertGreater(time.monotonic() - started, 1.0)  # longer than the timeout
        self.assertEqual(status, 2, err)
        self.assertEqual(lines[-1], "Собрано 1 из 2; нет ответа: 2")
        self.assertEqual(read(self.target(1)), slow)
        self.assertFalse(os.path.exists(self.target(2)))

    def test_killed_during_a_large_copy(self):
        """kill -9 mid-copy leaves the old file whole, and the copy that was
        under way is thrown away, never put in place."""
        backing = os.path.join(self.root, "shares")
        large = b"a large findings line\r\n" * 400000  # 9 MB, about 140 slow reads
        write(os.path.join(backing, "pc1", "result.zrx"), large)
        write(os.path.join(backing, "pc1", "result.zrx.slow"), b"")
        old_time = time.time_ns() - DAY * 10**9
        write(self.target(1), OLD, old_time)
        shares = self.mount(backing)

        run = PROGRAM.start(self.folder, "1", PROGRAM.path(shares + "/pc{N}/result.zrx"))
        staged = self.target(1) + ".part"
        for _ in range(1500):
            if os.path.exists(staged) and os.path.getsize(staged) > 1000000:
                break
            time.sleep(0.01)
        self.assertGreater(os.path.getsize(staged), 1000000)
        os.kill(run.pid, signal.SIGKILL)
        run.communicate(timeout=60)
        self.assert_kept_old(1, old_time)
        for _ in range(1000):  # the copier reads on to the end, then drops its copy
            if not os.path.exists(staged):
                break
            time.sleep(0.01)
        self.assert_no_leftovers()
        self.assert_kept_old(1, old_time)


class Callers(CollectTest):
    def test_caller_pipes_end_with_the_run(self):
        """A caller reading the run's output through pipes sees them end as
        the run ends, though the copier of a source that never answers is
        left behind, stuck in the kernel."""
        backing = os.path.join(self.root, "shares")
        write(os.path.join(backing, "pc1", "result.zrx"), b"a\r\n")
        write(os.path.join(backing, "pc2", "result.zrx"), b"b\r\n")
        write(os.path.join(backing, "pc2", "result.zrx.hang"), b"")
        shares = self.mount(backing)
        status, lines, held = PROGRAM.run_as_client(
            self.folder, "2", PROGRAM.path(shares + "/pc{N}/result.zrx"), "--timeout", "0.5")
        self.assertFalse(held, "a pipe of the caller's held after the run")
        self.assertEqual(status, 2, lines)
        self.assertEqual(lines[-1], "Собрано 1 из 2; нет ответа: 2")
        self.assertEqual(read(self.target(1)), b"a\r\n")

    def test_caller_with_closed_streams(self):
        """A caller may start the run with its input and errors closed: the
        copiers' channels then take those numbers, and still work."""
        for computer in (1, 2):
            write(os.path.join(self.root, "pc%d" % computer, "result.zrx"), b"%d\r\n" % computer)
        closed = lambda: (os.close(0), os.close(2))
        run = subprocess.run(PROGRAM.command(self.folder, [
            "2", PROGRAM.path(self.root + "/pc{N}/result.zrx")]), cwd=self.folder,
            stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, preexec_fn=closed, timeout=120)
        self.assertEqual((run.returncode, run.stdout.decode("utf-8").splitlines()),
                         (0, ["Собрано 2 из 2"]))
        for computer in (1, 2):
            self.assertEqual(read(self.target(computer)), b"%d\r\n" % computer)


if __name__ == "__main__":
    parser = argument_parser()
    parser.add_argument("--stalling-fs", required=True)
    args, rest = parser.parse_known_args()
    PROGRAM = program_under_test(args, "Zorvan-Collect.exe", Program)
    STALLING_FS = args.stalling_fs
    if PROGRAM.windows:
        prefixes = os.path.join(os.path.dirname(os.path.abspath(args.windows)), "..", "build")
        WINE_PREFIX = (os.environ.get("ZORVAN_WINEPREFIX_X86") or
                       os.path.join(prefixes, "wineprefix32")) if args.x86 else (
            os.environ.get("ZORVAN_WINEPREFIX_X64") or os.path.join(prefixes, "wineprefix"))
    else:
        del UncShare
    unittest.main(argv=[sys.argv[0]] + rest)
