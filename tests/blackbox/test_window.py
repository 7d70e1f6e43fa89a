"""`lowtide-host open` under a real mouse and keyboard. Needs a display with a window manager."""

import re
import struct
import subprocess

from support import HOST, STOP_SIGNALS, ScratchTestCase, heed_signals, read_state

# Points in the 65% window.
LOW_TIDE_KNOB = (147, 135)
BASS_VALUE_BOX = (242, 175)
BASS_KNOB = (242, 137)
TUBE = (242, 258)
SCALE_BUTTON = (45, 15)
FIRST_MENU_ITEM = (45, 37)

# And one in the 100% window.
ABOUT_BUTTON = (674, 25)


class Window(ScratchTestCase):
    def xdotool(self, *words):
        return self.run_tool("xdotool", *map(str, words)).strip()

    def find_window(self, title):
        search = ["xdotool", "search", "--onlyvisible", "--name", f"^{title}$"]
        return subprocess.run(search, capture_output=True, text=True).stdout.strip()

    def get_sizes(self):
        """The sizes of the host's window and of the editor's inside it."""
        tree = self.run_tool("xwininfo", "-id", self.window, "-children", "-stats")
        return re.findall(r"(?:-geometry|\)) +(\d+x\d+)", tree)

    def look_at(self, point):
        """The window's pixels around a point."""
        dump = subprocess.run(["xwd", "-silent", "-id", self.window], capture_output=True, check=True).stdout
        header = struct.unpack_from(">25I", dump)
        start, pixel_size, row_size = header[0] + header[19] * 12, header[11] // 8, header[12]

        x, y = point
        return b"".join(dump[start + row * row_size + (x - 20) * pixel_size:][:40 * pixel_size]
                        for row in range(y - 8, y + 8))

    def do_and_see(self, what, point, *words):
        before = self.look_at(point)
        self.xdotool(*words)
        self.wait_for(what, lambda: self.look_at(point) != before)

    def over(self, point):
        return "mousemove", "--window", self.window, *point

    def open(self, *words):
        self.state = self.folder / "state"
        self.process = self.enterContext(
            subprocess.Popen([HOST, "open", "--save-state", self.state, *words], stderr=subprocess.PIPE, text=True,
                             preexec_fn=heed_signals))
        self.addCleanup(self.process.kill)

        self.window = self.wait_for("the window", lambda: self.find_window("ZEF Low-Tide"))
        self.wait_for("the panel", lambda: len(set(self.look_at(TUBE))) > 8)

    def finish(self):
        _, errors = self.process.communicate(timeout=60)
        self.assertEqual((self.process.returncode, errors), (0, ""))
        return read_state(self.state)

    def test_every_control_works_under_the_mouse(self):
        self.open("--set", "oG=-3")
        self.assertEqual(self.get_sizes(), ["486x465"] * 2)
        self.assertRegex(self.run_tool("xwininfo", "-id", self.window, "-size"),
                         r"minimum size: 486 by 465\s+.*maximum size: 486 by 465")

        # A drag of 250 pixels spans the whole range, so 50 pixels are 12 dB.
        self.do_and_see("the knob's turn", LOW_TIDE_KNOB, *self.over(LOW_TIDE_KNOB),
                        "mousedown", 1, "mousemove_relative", "--", 0, -50, "mouseup", 1)

        self.do_and_see("the value box", BASS_VALUE_BOX, *self.over(BASS_VALUE_BOX), "click", 1)
        self.do_and_see("the typed value", BASS_KNOB, "key", 7, "period", 2, 5, "Return")
        self.do_and_see("the tube's glow", TUBE, *self.over(TUBE), "click", 1)

        self.xdotool(*self.over(SCALE_BUTTON), "click", 1)
        self.wait_for("the menu", lambda: self.find_window("menu"))

        # A menu ignores clicks for its first moments. One too many lands on the bare panel.
        def pick_full_size():
            self.xdotool(*self.over(FIRST_MENU_ITEM), "click", 1)
            return self.get_sizes() == ["748x716"] * 2

        self.wait_for("the larger window", pick_full_size)

        self.xdotool(*self.over(ABOUT_BUTTON), "click", 1)
        about = self.wait_for("the About dialog", lambda: self.find_window("About"))
        self.wait_for("its focus", lambda: self.xdotool("getwindowfocus", "-f") == about)
        self.xdotool("key", "Escape")
        self.wait_for("its end", lambda: not self.find_window("About"))

        self.run_tool("wmctrl", "-i", "-c", self.window)
        self.assertEqual(self.finish(), {"p1": 0, "p2": 12, "p3": 7.25, "e1": 1, "iG": 0, "oG": -3, "d1": 0, "s1": 1})

    def test_signals_save_the_state_also_with_the_dialog_open(self):
        for value, stop in enumerate(STOP_SIGNALS, start=1):
            with self.subTest(stop):
                self.open("--set", "s1=1", "--set", f"p3={value}")
                self.xdotool(*self.over(ABOUT_BUTTON), "click", 1)
                self.wait_for("the About dialog", lambda: self.find_window("About"))

                self.process.send_signal(stop)
                self.assertEqual(self.finish()["p3"], value)
                self.assertFalse(self.find_window("ZEF Low-Tide"))
