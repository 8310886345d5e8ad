"""The check of text keys and sounds."""

from build_fixture import BuildFixture
from pipeline import names, steps


class NamesTest(BuildFixture):
    def test_an_unknown_name_is_reported_with_its_file_and_line(self):
        files = {
            "assets/a/strings/common.json": '{"ID_OK": "OK"}',
            "assets/a/resources/Bank.scene.json": '{"children": [{"AudioBank": {"Sounds": [{"Clip": "Click"}],'
            '"Playlists": {"Desk": {"Waltz": "music/waltz"}}, "StartPlaylist": "Desk"}}]}',
            "assets/a/resources/x.template.json": '{"a": "ID_OK", "sound": "@Child", // "ID_GONE"\n'
            '"b": "ID_OKAY",\n"PlaylistName": "Dusk"}',
            "src/sound_event_names.h": 'A = "Click";\nB = "Waltz";\nC = "Clack";\nD = "ID_" + x;',
        }
        for name, text in files.items():
            steps.write_entry(self.folder, name, text.encode())
        errors = names.unknown(self.folder / "assets", self.folder / "src")
        self.assertEqual([error.rpartition("/")[2] for error in errors], [
            'x.template.json:2: there is no text "ID_OKAY"',
            'x.template.json:3: there is no sound "Dusk"',
            'sound_event_names.h:3: there is no sound "Clack"',
        ])  # fmt: skip
