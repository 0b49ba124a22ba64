"""Which build of a program the program tests run, from their command line:
the Linux program given with --linux, or with --windows WINE_RUN the Windows
one under Wine from the folder the environment's ZORVAN_WINDOWS_BIN_DIR names
(with --x86 the 32-bit one from ZORVAN_WINDOWS_X86_BIN_DIR, in Wine's 32-bit
prefix). Without that folder the test ends with ctest's skip status."""
import argparse
import os
import sys

SKIPPED = 77  # ctest's SKIP_RETURN_CODE for the program tests


def argument_parser():
    """A parser of --linux, --windows and --x86, for a test to add its own to."""
    parser = argparse.ArgumentParser()
    which = parser.add_mutually_exclusive_group(required=True)
    which.add_argument("--linux", metavar="PROGRAM")
    which.add_argument("--windows", metavar="WINE_RUN")
    parser.add_argument("--x86", action="store_true", help="the 32-bit Windows program")
    return parser


def program_under_test(args, executable, make):
    """make(name, built, runner) for the build the arguments name: "Linux" or
    "Windows", the built program, and what goes before it on a command line."""
    if args.linux:
        return make("Linux", args.linux, [])
    variable = "ZORVAN_WINDOWS_X86_BIN_DIR" if args.x86 else "ZORVAN_WINDOWS_BIN_DIR"
    folder = os.environ.get(variable, "")
    built = os.path.join(folder, executable)
    if not folder or not os.path.exists(built):
        print(variable, "names no folder with", executable, file=sys.stderr)
        sys.exit(SKIPPED)
    return make("Windows", built, [args.windows] + (["--x86"] if args.x86 else []))
