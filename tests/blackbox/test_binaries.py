"""The module's exports, the host's links and the Windows resources, read with independent tools."""

from xml.etree import ElementTree

import pefile

from support import BUILD, HOST, MODULE, ScratchTestCase

VERSION, MANIFEST = 16, 24


class Symbols(ScratchTestCase):
    def test_module_exports_the_seven_entry_points_and_nothing_else(self):
        self.assertCountEqual(
            self.run_tool("nm", "--dynamic", "--defined-only", "--just-symbols", MODULE).split(),
            ["ACFCanUnloadNow", "ACFGetClassFactory", "ACFGetSDKVersion", "ACFRegisterComponent",
             "ACFRegisterPlugin", "ACFShutdown", "ACFStartup"])

    def test_host_contains_neither_juce_nor_the_engine(self):
        symbols = self.run_tool("nm", "--demangle", HOST)
        self.assertIn("standin::Instance", symbols)
        self.assertNotRegex(symbols, "juce::|lowtide::|Kelpmoor")


class WindowsResources(ScratchTestCase):
    def setUp(self):
        super().setUp()
        self.run_tool("x86_64-w64-mingw32-windres", "--preprocessor=cpp", "--preprocessor-arg=-xc",
                      BUILD / "engine/VersionRecord.rc", "resources.o")
        self.run_tool("x86_64-w64-mingw32-ld", "--dll", "--entry=0", "resources.o", "-o", "resources.dll")

        self.dll = pefile.PE(data=(self.folder / "resources.dll").read_bytes())
        self.resources = {(kind.id, name.id, language.id): language.data.struct
                          for kind in self.dll.DIRECTORY_ENTRY_RESOURCE.entries
                          for name in kind.directory.entries
                          for language in name.directory.entries}

    def test_version_record(self):
        self.assertCountEqual(self.resources, [(VERSION, 1, 0x409), (MANIFEST, 2, 0x409)])

        fixed = self.dll.VS_FIXEDFILEINFO[0]
        self.assertEqual((fixed.FileVersionMS, fixed.FileVersionLS), (0x10000, 0))

        for field in ("ProductVersionMS", "ProductVersionLS", "FileFlagsMask", "FileFlags", "FileOS",
                      "FileType", "FileSubtype", "FileDateMS", "FileDateLS"):
            self.assertEqual(getattr(fixed, field), 0, field)

        strings, variables = self.dll.FileInfo[0]
        (table,) = strings.StringTable
        self.assertEqual(table.LangID, b"040904E4")
        self.assertEqual(variables.Var[0].entry, {b"Translation": "0x0409 0x04e4"})

        self.assertTrue(table.entries.pop(b"LegalCopyright"))
        self.assertEqual(table.entries, {b"CompanyName": b"Quorvel Audio",
                                         b"FileDescription": b"ZEF Low-Tide", b"FileVersion": b"1.0.0",
                                         b"ProductName": b"ZEF Low-Tide", b"ProductVersion": b"1.0.0"})

    def test_manifest(self):
        place = self.resources[MANIFEST, 2, 0x409]
        manifest = ElementTree.fromstring(self.dll.get_data(place.OffsetToData, place.Size))

        self.assertEqual(manifest.find(".//{*}requestedExecutionLevel").attrib,
                         {"level": "asInvoker", "uiAccess": "false"})

        dependency = manifest.find(".//{*}dependentAssembly/{*}assemblyIdentity")
        self.assertEqual([dependency.get(key) for key in ("name", "version", "processorArchitecture")],
                         ["Microsoft.Windows.Common-Controls", "6.0.0.0", "*"])
