"""lowtide-host as its user meets it, without a display."""

import array
import os
import resource
import struct
import subprocess
import wave

from support import HOST, ScratchTestCase, read_state

NUM_FRAMES = 20011  # several of the host's pieces, and no multiple of any block size


def make_samples(num_channels=2):
    """16-bit ramps that peak at half of full scale, different on each channel."""
    return array.array("h", (i * 97 * (channel + 1) % 32768 - 16384
                             for i in range(NUM_FRAMES) for channel in range(num_channels)))


class CommandLine(ScratchTestCase):
    def setUp(self):
        super().setUp()
        self.write_wav("in.wav")
        self.dry = array.array("f", (sample / 32768 for sample in make_samples()))

    def write_wav(self, name, num_channels=2, rate=44100):
        with wave.open(str(self.folder / name), "wb") as file:
            file.setparams((num_channels, 2, rate, 0, "NONE", ""))
            file.writeframes(make_samples(num_channels))

    def read_float_wav(self, name):
        data = (self.folder / name).read_bytes()
        kind, num_channels, rate, _, _, bits = struct.unpack_from("<HHIIHH", data, data.index(b"fmt ") + 8)
        self.assertEqual((kind, num_channels, rate, bits), (3, 2, 44100, 32))

        start = data.index(b"data") + 8
        self.assertEqual(struct.unpack_from("<I", data, start - 4), (NUM_FRAMES * 8,))
        return array.array("f", data[start:])

    def host(self, words, **options):
        environment = {name: value for name, value in os.environ.items() if name != "DISPLAY"}
        return subprocess.run([HOST, *words.split()], cwd=self.folder, env=environment, capture_output=True,
                              text=True, timeout=60, **options)

    def succeed(self, words):
        result = self.host(words)
        self.assertEqual((result.returncode, result.stderr), (0, ""))
        return result.stdout

    def assert_refused(self, words, reason, **options):
        def look_at_files():
            return {path.name: path.is_file() and path.read_bytes() for path in self.folder.iterdir()}

        before = look_at_files()
        result = self.host(words, **options)

        self.assertEqual((result.returncode, result.stdout), (1, ""))
        self.assertRegex(result.stderr, rf"\Alowtide-host: .*{reason}.*\n\Z")
        self.assertTrue(look_at_files() == before, "the folder has changed")

    def test_describe_shows_identity_and_parameters(self):
        text = self.succeed("describe")

        for line in ("Manufacturer +Quorvel Audio International", "Package version +1.0.0", "Names +ZEF Low-Tide, x1",
                     "ProductID +'TKNQ'", "InputStemFormat +stereo", "s1 +S1 +0.65 +1 +0.65",
                     "MasterBypassID +Master Bypass +0 +1 +0"):
            self.assertRegex(text, f"(?m)^ *{line}$")

    def test_every_frame_is_rendered_at_any_block_size(self):
        for block in (1, 500, 2048, 65536):
            with self.subTest(block=block):
                line = self.succeed(f"render --set oG=-20 in.wav out.wav --block {block}")
                self.assertEqual(line, "peak in -6.02 dBFS, out -26.02 dBFS\n")

                pairs = zip(self.read_float_wav("out.wav"), self.dry, strict=True)
                self.assertLess(max(abs(wet - dry / 10) for wet, dry in pairs), 1e-7)

    def test_bypass_renders_the_input(self):
        self.succeed("render in.wav out.wav --set e1=1 --set p2=6.5 --bypass")
        self.assertTrue(self.read_float_wav("out.wav") == self.dry)

    def test_output_may_be_the_input(self):
        self.succeed("render in.wav out.wav --set p3=5")
        (self.folder / "link.wav").symlink_to("in.wav")
        (self.folder / "in.wav").chmod(0o640)

        self.succeed("render in.wav link.wav --set p3=5")
        self.assertTrue(self.read_float_wav("in.wav") == self.read_float_wav("out.wav"))
        self.assertEqual((self.folder / "in.wav").stat().st_mode & 0o777, 0o640)

    def test_state_is_loaded_before_any_set(self):
        self.succeed("render in.wav out.wav --set p2=6.5 --set e1=1 --set s1=0.65 --set p1=3 --save-state state")
        self.succeed("render in.wav out.wav --set p1=-30 --state state --save-state state")

        self.assertEqual(read_state(self.folder / "state"),
                         {"p1": -30, "p2": 6.5, "p3": 0, "e1": 1, "iG": 0, "oG": 0, "d1": 0, "s1": 0.65})

    def test_state_that_the_plugin_ignores_is_no_error(self):
        (self.folder / "empty").touch()

        for name in ("empty", "in.wav"):
            self.succeed(f"render in.wav out.wav --state {name}")
            self.assertTrue(self.read_float_wav("out.wav") == self.dry)

    def test_bad_input_gets_one_line_and_changes_no_file(self):
        self.write_wav("mono.wav", num_channels=1)
        self.write_wav("surround.wav", num_channels=6)
        self.write_wav("slow.wav", rate=16000)
        (self.folder / "out.wav").write_text("precious")
        (self.folder / "state").write_text("precious")
        os.mkfifo(self.folder / "pipe")

        for words, reason in [
            ("", "subcommand"),
            ("render in.wav", "OUT is required"),
            ("render missing.wav out.wav", "cannot read missing.wav"),
            ("render state out.wav", "cannot read state"),
            ("render mono.wav out.wav --save-state state", "stereo only.*-20009"),
            ("render surround.wav out.wav", "stereo only.*-20009"),
            ("render slow.wav out.wav", "16000 Hz"),
            ("render in.wav out.wav --set IG=1", "no parameter with the ID 'IG'"),
            ("render in.wav out.wav --set p2", "ID=NUMBER"),
            ("render in.wav out.wav --set p2=", "ID=NUMBER"),
            ("render in.wav out.wav --set p2=6dB", "ID=NUMBER"),
            ("render in.wav out.wav --set p2=nan", "ID=NUMBER"),
            ("render in.wav out.wav --set p2=30.01", "p2 takes -30 to 30"),
            ("render in.wav out.wav --set s1=0.64", "s1 takes 0.65 to 1"),
            ("render in.wav out.wav --set e1=0.5", "e1 takes 0 or 1"),
            ("render in.wav out.wav --block 0", "--block"),
            ("render in.wav out.wav --block 65537", "--block.*65536"),
            ("render in.wav out.wav --state missing", "cannot read missing"),
            ("render in.wav out.wav --state .", "cannot read"),
            ("render in.wav out.wav --save-state missing/state", "cannot write missing/state"),
            ("render in.wav missing/out.wav --save-state state", "cannot write missing/out.wav"),
            ("render in.wav pipe", "not a regular file"),
            ("open --save-state state", "cannot open a display"),
        ]:
            with self.subTest(words):
                self.assert_refused(words, reason)

    def test_write_that_fails_half_way_changes_no_file(self):
        def limit_file_size():
            resource.setrlimit(resource.RLIMIT_FSIZE, (100000, 100000))

        self.assert_refused("render in.wav in.wav --save-state state", "cannot write in.wav",
                            preexec_fn=limit_file_size)
