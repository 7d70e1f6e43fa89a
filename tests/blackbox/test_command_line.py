"""lowtide-host as its user meets it, without a display."""

import array
import os
import resource
import signal
import struct
import subprocess
import wave

from support import HOST, STOP_SIGNALS, ScratchTestCase, heed_signals, read_state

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

    def encode_flac(self):
        self.run_tool("sox", "in.wav", "in.flac")
        return (self.folder / "in.flac").read_bytes()

    def read_float_wav(self, name, num_frames=NUM_FRAMES):
        data = (self.folder / name).read_bytes()
        kind, num_channels, rate, _, _, bits = struct.unpack_from("<HHIIHH", data, data.index(b"fmt ") + 8)
        self.assertEqual((kind, num_channels, rate, bits), (3, 2, 44100, 32))

        start = data.index(b"data") + 8
        self.assertEqual(struct.unpack_from("<I", data, start - 4), (num_frames * 8,))
        return array.array("f", data[start:])

    def host(self, words, **options):
        environment = {name: value for name, value in os.environ.items() if name != "DISPLAY"}
        return subprocess.run([HOST, *words.split()], cwd=self.folder, env=environment, capture_output=True,
                              text=True, timeout=60, **options)

    def succeed(self, words, **options):
        result = self.host(words, **options)
        self.assertEqual((result.returncode, result.stderr), (0, ""))
        return result.stdout

    def look_at_files(self):
        return {path.name: path.is_file() and path.read_bytes() for path in self.folder.iterdir()}

    def assert_refused(self, words, reason, **options):
        before = self.look_at_files()
        result = self.host(words, **options)

        self.assertEqual((result.returncode, result.stdout), (1, ""))
        self.assertRegex(result.stderr, rf"\Alowtide-host: .*{reason}.*\n\Z")
        self.assertTrue(self.look_at_files() == before, "the folder has changed")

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

    def test_input_of_unknown_or_estimated_length_is_rendered(self):
        wav, flac = (self.folder / "in.wav").read_bytes(), self.encode_flac()
        streamed_wav = wav[:40] + struct.pack("<I", 0x7ffff000) + wav[44:]  # the data's size
        (self.folder / "streamed.flac").write_bytes(flac[:22] + bytes(4) + flac[26:])  # STREAMINFO's length

        # Silent frames at 32 and then 320 kbit/s. The length is estimated from the first one's size.
        (self.folder / "in.mp3").write_bytes(b"\xff\xfb\x10\x00" + bytes(100) + (b"\xff\xfb\xe0\x00" + bytes(1040)) * 9)

        for name, num_frames in [("/dev/stdin", NUM_FRAMES), ("streamed.flac", NUM_FRAMES), ("in.mp3", 10 * 1152)]:
            with self.subTest(name):
                self.succeed(f"render {name} out.wav", input=streamed_wav.decode("latin-1"), encoding="latin-1")
                self.read_float_wav("out.wav", num_frames)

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
        os.link(self.folder / "in.wav", self.folder / "hard-link")
        (self.folder / "state-link").symlink_to("state")
        (self.folder / "new-link").symlink_to("new.wav")

        wav, flac = (self.folder / "in.wav").read_bytes(), self.encode_flac()
        last_frame = flac.rindex(b"\xff\xf8\x79")  # the sync code, and a block of odd size at 44.1 kHz
        middle = len(flac) // 2
        (self.folder / "unfinished.wav").write_bytes(wav[:40] + bytes(4) + wav[44:])  # the data's size
        (self.folder / "cut.flac").write_bytes(flac[:last_frame])
        (self.folder / "corrupt.flac").write_bytes(flac[:middle] + bytes(100) + flac[middle + 100:])

        for words, reason in [
            ("", "subcommand"),
            ("render in.wav", "OUT is required"),
            ("render missing.wav out.wav", "cannot read missing.wav"),
            ("render state out.wav", "cannot read state"),
            ("render unfinished.wav unfinished.wav", "cannot read unfinished.wav: .*no audio"),
            ("render cut.flac out.wav --save-state state", f"cannot read cut.flac: .*16384 of its {NUM_FRAMES} frames"),
            ("render corrupt.flac out.wav", "cannot read corrupt.flac: .*decoder"),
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
            ("render in.wav out.wav --save-state in.wav", "IN and --save-state .*same file"),
            ("render in.wav out.wav --save-state hard-link", "IN and --save-state .*same file"),
            ("render - out.wav --save-state in.wav", "IN and --save-state .*same file"),
            ("render in.wav new.wav --save-state ./new.wav", "OUT and --save-state .*same file"),
            ("render in.wav new.wav --save-state new-link", "OUT and --save-state .*same file"),
            ("render in.wav state-link --state state", "OUT and --state .*same file"),
            ("render in.wav missing/../state --state state", "OUT and --state .*same file"),
            ("open --save-state state", "cannot open a display"),
        ]:
            with self.subTest(words), open(self.folder / "in.wav") as standard_input:
                self.assert_refused(words, reason, stdin=standard_input)

    def test_write_that_fails_half_way_changes_no_file(self):
        def limit_file_size():
            resource.setrlimit(resource.RLIMIT_FSIZE, (100000, 100000))

        self.assert_refused("render in.wav in.wav --save-state state", "cannot write in.wav",
                            preexec_fn=limit_file_size)

    def test_stopped_render_fails_and_changes_no_file(self):
        for stop in STOP_SIGNALS:
            with self.subTest(stop):
                before = self.look_at_files()
                host = self.start_stalled_render()
                host.send_signal(stop)

                self.assertEqual(host.wait(timeout=60), -stop)
                self.assertTrue(self.look_at_files() == before, "the folder has changed")

    def test_render_under_nohup_outlives_its_terminal(self):
        host = self.start_stalled_render("nohup")
        host.send_signal(signal.SIGHUP)
        host.communicate(timeout=60)
        self.assertEqual(host.returncode, 0)

    def start_stalled_render(self, *wrapper):
        """Returns a host that has begun both its files, and waits for more input."""
        num_files = len(os.listdir(self.folder))
        host = self.process = self.enterContext(
            subprocess.Popen([*wrapper, HOST, "render", "-", "in.wav", "--save-state", "state"], cwd=self.folder,
                             stdin=subprocess.PIPE, stdout=subprocess.DEVNULL, preexec_fn=heed_signals))
        self.addCleanup(host.kill)

        host.stdin.write((self.folder / "in.wav").read_bytes()[:-4000])
        host.stdin.flush()

        self.wait_for("its two files", lambda: len(os.listdir(self.folder)) >= num_files + 2)
        return host
