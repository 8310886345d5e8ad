#pragma once

#include <string>

#include "di/signal.h"
#include "engine/reflect/enum_names.h"

namespace tarnwick {

enum class CharacterSide { Left, Right };
TARNWICK_ENUM(CharacterSide, Left, Right);

using EvidenceSide = CharacterSide;

/// What a line has to do with one character, and which slot is theirs.
struct DialogCharacterInfo {
    std::string CharacterId;
    CharacterSide Side = CharacterSide::Left;
    int Index = 0;
    bool IsTalk = false;
    bool IsPartner = false;
    bool IsLeaving = false;
};

// The overlay lays out a line. Of its characters, the speaker comes last.
struct DialogTextLoadSignal : Signal<CharacterSide> {};
struct DialogCharacterLoadSignal : Signal<DialogCharacterInfo> {};
struct DialogEvidenceLoadSignal : Signal<EvidenceSide> {};
struct DialogCharacterRegisterSignal : Signal<> {};  // a slot has got its first picture
struct DialogBackgroundLoadedSignal : Signal<> {};

// The first line's name and characters take their places while the screen is still covered.
struct ShowDialogTextSignal : Signal<> {};
struct ShowCharactersSignal : Signal<> {};

// A line plays, and each of its parts reports its end.
struct ShowDialogSignal : Signal<> {};
struct SkipDialogAnimationsSignal : Signal<> {};
struct ShowDialogTextCompleteSignal : Signal<> {};
struct ShowDialogCharacterCompleteSignal : Signal<> {};  // once for each registered slot
struct ShowDialogEvidencesCompleteSignal : Signal<> {};

}  // namespace tarnwick
