"""Runs the soak, and the script runner, on a stand-in for the driver, to see which of its endings count as the
game's failures."""

import os
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

SOAK = Path(__file__).resolve().parent / "soak"
RUN = Path(__file__).resolve().parent / "scripts" / "run"
LEAK_CHECK_BROKE = """Tracer caught signal 11: addr=0x7f0000000000 pc=0x55d0 sp=0x7f00
==4242==LeakSanitizer has encountered a fatal error.
==4242==HINT: For debugging, try setting environment variable LSAN_OPTIONS=verbosity=1:log_threads=1
"""
LEAKED = "==4242==ERROR: LeakSanitizer: detected memory leaks\n"

# What the driver writes for a monkey command said aloud: its moves, by step, amid the game's own log.
ALOUD = ["step 0: wait 1.500", "step 1: touch down 10.0 20.0", "error: the game logs this", "step 1: touch up 10.0 20.0",
         "step 2: background", "step 2: foreground"]
MOVES = ["wait 1.500", "touch down 10.0 20.0", "touch up 10.0 20.0", "background", "foreground"]

# The stand-in answers every command of the script, notes the ASAN_OPTIONS of each run in a log and ends as told:
# FAILING names a command that fails, and the endings are (text for stderr, exit status).
DRIVE = """\
import os, sys
FAILING, CHECKED_ENDING, UNCHECKED_ENDING = {failing!r}, {checked!r}, {unchecked!r}
with open({log!r}, "a") as log:
    print(os.environ.get("ASAN_OPTIONS", ""), file=log)
commands = [line for line in sys.stdin.read().splitlines() if line.strip() and not line.startswith("#")]
for command in commands:
    if command == FAILING:
        print('{{"ok": false, "error": "it went wrong"}}')
        break
    if command.startswith("monkey") and command.endswith(" aloud"):
        sys.stderr.write("".join(line + "\\n" for line in {aloud!r}))
    print('{{"ok": true, "steps": 1, "scenes": [0], "popups": []}}' if command.startswith("monkey") else '{{"ok": true}}')
unchecked = "detect_leaks=0" in os.environ.get("ASAN_OPTIONS", "")
text, status = UNCHECKED_ENDING if unchecked else CHECKED_ENDING
sys.stderr.write(text)
sys.exit(status)
"""


# (what the stand-in does, its ending, whether the game failed, whether it passed again, the runs)
CHECKED_ONLY = ["abort_on_error=1"]
RERUN = ["abort_on_error=1", "abort_on_error=1:detect_leaks=0"]
ENDINGS = [
    ("passes", {}, False, False, CHECKED_ONLY),
    ("the leak check breaks down", {"checked": (LEAK_CHECK_BROKE, 1)}, False, True, RERUN),
    ("it breaks down, and without it the game fails", {"checked": (LEAK_CHECK_BROKE, 1), "unchecked": ("", 1)},
     True, False, RERUN),
    ("a command fails before it breaks down", {"failing": "restart", "checked": (LEAK_CHECK_BROKE, 1)}, True, False,
     CHECKED_ONLY),
    ("a leak", {"checked": (LEAKED, 1)}, True, False, CHECKED_ONLY),
]
ENVIRONMENT = {**os.environ, "ASAN_OPTIONS": "abort_on_error=1"}


def stand_in(folder, failing=None, checked=("", 0), unchecked=("", 0)):
    """Writes the stand-in for the driver into the folder, and returns its path and the log of its runs."""
    log = folder / "runs.log"
    log.touch()
    drive = folder / "drive"
    source = DRIVE.format(failing=failing, checked=checked, unchecked=unchecked, aloud=ALOUD, log=str(log))
    drive.write_text(f"#!{sys.executable}\n{source}")
    drive.chmod(0o755)
    return drive, log


class SoakTest(unittest.TestCase):
    def soak(self, failing=None, checked=("", 0), unchecked=("", 0), options=()):
        """Returns the soak's exit status, its last summary line, the ASAN_OPTIONS that each run was given and
        all that it printed."""
        drive, log = stand_in(Path(self.enterContext(tempfile.TemporaryDirectory())), failing, checked, unchecked)
        environment = ENVIRONMENT
        run = subprocess.run([sys.executable, "-B", SOAK, drive, "--runs", "1", *options], capture_output=True,
                             text=True, check=False, env=environment)
        summary = [line for line in run.stdout.splitlines() if "runs failed" in line][-1]
        return run.returncode, summary, log.read_text().splitlines(), run.stdout

    def test_a_leak_check_that_breaks_down_is_told_apart_from_the_games_failures(self):
        for name, ending, failed, passed_again, runs in ENDINGS:
            with self.subTest(name):
                returned, summary, options, _ = self.soak(**ending)
                self.assertEqual(returned, int(failed))
                self.assertIn(f"{int(failed)} runs failed, {int(passed_again)} passed again without the leak check",
                              summary)
                self.assertEqual(options, runs)

    def test_aloud_a_run_is_printed_as_a_script_that_plays_it_again(self):
        # The first seed plays monkey_mid.drive, whose two monkey commands each follow a restart.
        script = (SOAK.parent / "scripts" / "monkey_mid.drive").read_text().splitlines()
        expected = [command for line in script if line and not line.startswith("#")
                    for command in (MOVES if line.startswith("monkey") else [line])]
        _, _, _, printed = self.soak(options=["--aloud"])
        commands = [line for line in printed.splitlines() if line and not line.startswith("#")]
        self.assertEqual(commands, expected)
        self.assertIn("# step 2\nbackground", printed)
        self.assertIn("# error: the game logs this", printed)
        self.assertRegex(printed, r"(?m)^# options: --seed 1 --size \S+ --stop-on-failure")


class ScriptRunTest(unittest.TestCase):
    def test_a_script_whose_leak_check_breaks_down_stands_or_falls_by_a_run_without_it(self):
        script = SOAK.parent / "scripts" / "monkey_mid.drive"
        for name, ending, failed, _, runs in ENDINGS:
            with self.subTest(name):
                drive, log = stand_in(Path(self.enterContext(tempfile.TemporaryDirectory())), **ending)
                run = subprocess.run([RUN, drive, script], capture_output=True, text=True, check=False,
                                     env=ENVIRONMENT)
                self.assertEqual(run.returncode, int(failed), run.stdout)
                self.assertEqual(log.read_text().splitlines(), runs)


if __name__ == "__main__":
    unittest.main()
