"""Runs the soak on a stand-in for the driver, to see which of its endings count as the game's failures."""

import os
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

SOAK = Path(__file__).resolve().parent / "soak"
LEAK_CHECK_BROKE = """Tracer caught signal 11: addr=0x7f0000000000 pc=0x55d0 sp=0x7f00
==4242==LeakSanitizer has encountered a fatal error.
==4242==HINT: For debugging, try setting environment variable LSAN_OPTIONS=verbosity=1:log_threads=1
"""
LEAKED = "==4242==ERROR: LeakSanitizer: detected memory leaks\n"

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
    print('{{"ok": true, "steps": 1, "scenes": [0], "popups": []}}' if command.startswith("monkey") else '{{"ok": true}}')
unchecked = "detect_leaks=0" in os.environ.get("ASAN_OPTIONS", "")
text, status = UNCHECKED_ENDING if unchecked else CHECKED_ENDING
sys.stderr.write(text)
sys.exit(status)
"""


class SoakTest(unittest.TestCase):
    def soak(self, failing=None, checked=("", 0), unchecked=("", 0)):
        """Returns the soak's exit status, its last summary line and the ASAN_OPTIONS that each run was given."""
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        log = folder / "runs.log"
        drive = folder / "drive"
        source = DRIVE.format(failing=failing, checked=checked, unchecked=unchecked, log=str(log))
        drive.write_text(f"#!{sys.executable}\n{source}")
        drive.chmod(0o755)
        environment = {**os.environ, "ASAN_OPTIONS": "abort_on_error=1"}
        run = subprocess.run([sys.executable, "-B", SOAK, drive, "--runs", "1"], capture_output=True, text=True,
                             check=False, env=environment)
        summary = [line for line in run.stdout.splitlines() if "runs failed" in line][-1]
        return run.returncode, summary, log.read_text().splitlines()

    def test_a_leak_check_that_breaks_down_is_told_apart_from_the_games_failures(self):
        checked_only = ["abort_on_error=1"]
        rerun = ["abort_on_error=1", "abort_on_error=1:detect_leaks=0"]
        cases = [
            # (what the stand-in does, exit status, failed, passed again, the runs)
            ("passes", {}, 0, 0, 0, checked_only),
            ("the leak check breaks down", {"checked": (LEAK_CHECK_BROKE, 1)}, 0, 0, 1, rerun),
            ("it breaks down, and without it the game fails",
             {"checked": (LEAK_CHECK_BROKE, 1), "unchecked": ("", 1)}, 1, 1, 0, rerun),
            ("a command fails before it breaks down", {"failing": "restart", "checked": (LEAK_CHECK_BROKE, 1)},
             1, 1, 0, checked_only),
            ("a leak", {"checked": (LEAKED, 1)}, 1, 1, 0, checked_only),
        ]
        for name, ending, status, failed, passed_again, runs in cases:
            with self.subTest(name):
                returned, summary, options = self.soak(**ending)
                self.assertEqual(returned, status)
                self.assertIn(f"{failed} runs failed, {passed_again} passed again without the leak check", summary)
                self.assertEqual(options, runs)


if __name__ == "__main__":
    unittest.main()
