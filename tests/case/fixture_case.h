#pragma once

namespace tarnwick {

/// A small case with one of everything.
inline constexpr const char* kFixtureDefinitions = R"({
  "$type": "CaseDefinitions",
  "Cutscenes": {
    "intro": {"ScriptID": "intro", "ProgressionWeight": 2},
    "result": {"ScriptID": "result"},
    "alibi": {"ScriptID": "alibi"},
    "excuse": {"ScriptID": "excuse"},
    "encore": {"ScriptID": "encore"}
  },
  "Chapters": {
    "one": {"ChapterNumber": 1, "IsFirstChapter": true, "Cutscenes": ["intro", "result", "alibi"]},
    "two": {"ChapterNumber": 2, "Cutscenes": ["encore"], "CostVO": {"Currencies": {"Stars": 0}}}
  },
  "Traits": {"hat": {}, "limp": {"IsImplicit": true}},
  "Suspects": {
    "ann": {"Traits": ["hat"], "InterrogationCutscenes": ["alibi", "excuse"]},
    "bob": {"ShowOrderIndex": 1, "Traits": ["hat", "limp"]}
  },
  "LaboratoryClues": {
    "hair": {"TimeGateVO": {"TimeInMinutes": 10}, "ClueCutsceneEntries": [{"CutsceneVO": "result"}]}
  },
  "ForensicsClues": {"note": {"ShowOrderIndex": 1}, "map": {"ShowOrderIndex": 2}},
  "CrimeScenes": {
    "hall": {"AvailableByDefault": true, "GameplayModeType": "HiddenObjectClassic", "StarsToAttain": 3,
             "CostVO": {"Currencies": {"Soft": 3}}, "Clues": ["hair", "note"]}
  }
})";

/// It forks and joins, and reaches "reward" by a direct, a repeated and an indirect edge at once.
inline constexpr const char* kFixtureStates = R"([
  {"Name": "start", "Steps": [{"Start": "one"}]},
  {"Name": "intro", "Steps": [{"Play": "intro"}]},
  {"Name": "hide", "Steps": [{"Set": "hair", "In": "hall", "To": "Available"},
                             {"Set": "note", "In": "hall", "To": "Available"}]},
  {"Name": "find", "Next": ["analyse", "examine"],
   "Steps": [{"WaitFor": "hair", "ToBe": "Available"}, {"WaitFor": "note", "ToBe": "Available"}, {"WaitForStars": 1}]},
  {"Name": "analyse", "Next": ["join"], "Steps": [{"WaitFor": "hair", "ToBe": "Completed"}]},
  {"Name": "examine", "Steps": [{"WaitFor": "note", "ToBe": "Completed"}]},
  {"Name": "join", "Next": ["empty", "reward", "reward"], "Steps": [
    {"Set": "ann", "To": "Available"}, {"Set": "alibi", "In": "ann", "To": "Available"},
    {"Set": "limp", "In": "bob", "To": "Available"}]},
  {"Name": "empty"},
  {"Name": "reward", "Steps": [{"Reward": {"Soft": 5, "EnergyConsumableSmall": 2}}, "RateThisApp"]},
  {"Name": "talk", "Steps": [{"WaitFor": "alibi", "ToBe": "Completed"}]},
  {"Name": "chapter", "Steps": [{"WaitFor": "two", "ToBe": "Active"}]},
  {"Name": "encore", "Steps": [{"Play": "encore"}]},
  {"Name": "ready", "Steps": [{"SetCase": "Ready"}]},
  {"Name": "accuse", "Steps": ["WaitForCulpritAccused"]},
  {"Name": "solved", "Steps": ["AddConsumablesToTracker", {"SetCase": "Completed"}]},
  {"Name": "next", "Steps": [{"WaitForNextCase": "music_hall"}]}
])";

}  // namespace tarnwick
