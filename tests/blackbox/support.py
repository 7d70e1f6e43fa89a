"""What the black-box tests share: where the build is, a scratch folder, and the state file's format."""

import os
import signal
import struct
import subprocess
import tempfile
import time
import unittest
from pathlib import Path
from xml.etree import ElementTree

BUILD = Path(os.environ["LOWTIDE_BUILD_DIR"])
HOST = BUILD / "bin/lowtide-host"
MODULE = BUILD / "bin/LowTide.aaxplugin"

STOP_SIGNALS = (signal.SIGINT, signal.SIGTERM, signal.SIGHUP)


def heed_signals():
    """A preexec_fn for a host that is to be stopped, even if the tests run in the background or under nohup."""
    for stop in STOP_SIGNALS:
        signal.signal(stop, signal.SIG_DFL)


class ScratchTestCase(unittest.TestCase):
    """Gives each test an empty folder of its own."""

    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory(prefix="low tide ")))

    def run_tool(self, *words):
        """Runs a command that must succeed, and returns what it printed."""
        result = subprocess.run(words, cwd=self.folder, capture_output=True, text=True, timeout=60)
        self.assertEqual(result.returncode, 0, f"{words}: {result.stderr}")
        return result.stdout

    def wait_for(self, what, condition):
        """Polls until the condition holds, while the host in self.process must keep running."""
        give_up_time = time.monotonic() + 60

        while not (result := condition()):
            self.assertIsNone(self.process.poll(), f"the host ended before {what}")
            self.assertLess(time.monotonic(), give_up_time, f"gave up waiting for {what}")
            time.sleep(0.02)

        return result


def read_state(path):
    """Returns a state file's values by parameter ID."""
    chunk = path.read_bytes()
    assert struct.unpack_from("<II", chunk) == (0x21324356, len(chunk) - 9), "not a chunk and nothing else"
    return {child.get("id"): round(float(child.get("value")), 4) for child in ElementTree.fromstring(chunk[8:-1])}
