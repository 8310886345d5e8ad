/*
 * Turns device events into input state that holds still for a frame. Events are queued as
 * closures, and BeginFrame clears the last frame's state before it runs them in order. A closure
 * that returns false stays at the front and holds back all later ones until the next frame, so
 * that changes which would hide each other within one frame are seen one after the other.
 * `_touches` and `_deviceFingers` run in parallel: an index means the same finger in both.
 */
#include "engine/platform/input.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/engine.h"

namespace tarnwick {
namespace {

// KeyName uses its search result unchecked, so a key passed to it needs a row here. Names must be
// lower case, because KeyNamed lowers only its argument: "F5" finds "f5".
constexpr std::array<std::pair<Key, std::string_view>, 31> kKeyNames{{
    {Key::Escape, "escape"}, {Key::Enter, "enter"},   {Key::Backspace, "backspace"},
    {Key::Tab, "tab"},       {Key::Up, "up"},         {Key::Down, "down"},
    {Key::Left, "left"},     {Key::Right, "right"},   {Key::Home, "home"},
    {Key::End, "end"},       {Key::Delete, "delete"}, {Key::KeypadEnter, "keypad-enter"},
    {Key::F1, "f1"},         {Key::F2, "f2"},         {Key::F3, "f3"},
    {Key::F4, "f4"},         {Key::F5, "f5"},         {Key::F6, "f6"},
    {Key::F7, "f7"},         {Key::F8, "f8"},         {Key::F9, "f9"},
    {Key::F10, "f10"},       {Key::F11, "f11"},       {Key::F12, "f12"},
    {Key::A, "a"},           {Key::C, "c"},           {Key::L, "l"},
    {Key::V, "v"},           {Key::X, "x"},           {Key::Y, "y"},
    {Key::Z, "z"},
}};

}  // namespace

std::string_view KeyName(Key key) {
    return std::ranges::find(kKeyNames, key, &std::pair<Key, std::string_view>::first)->second;
}

std::optional<Key> KeyNamed(std::string_view name) {
    for (const auto& [key, known] : kKeyNames) {
        if (std::ranges::equal(name, known,
                               [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; })) {
            return key;
        }
    }
    return std::nullopt;
}

Input::Input() {
    Engine::On(FramePhase::Input).Add(this, &Input::BeginFrame);
}

void Input::FingerDown(DeviceFinger finger, Vec2 position) {
    _queue.emplace_back([=, this] { return Begin(finger, position); });
}

void Input::FingerMove(DeviceFinger finger, Vec2 position) {
    _queue.emplace_back([=, this] { return Continue(finger, position, TouchPhase::Moved); });
}

void Input::FingerUp(DeviceFinger finger, Vec2 position) {
    _queue.emplace_back([=, this] { return Continue(finger, position, TouchPhase::Ended); });
}

void Input::FingerPressure(DeviceFinger finger, float pressure) {
    _queue.emplace_back([=, this] {
        if (Touch* touch = Find(finger)) {
            touch->Pressure = pressure;
        }
        return true;
    });
}

void Input::CancelFingers() {
    _queue.emplace_back([this] {
        // A touch that began in this frame must be seen before it is cancelled, so the cancel
        // waits.
        if (std::ranges::count(_touches, TouchPhase::Began, &Touch::Phase) > 0) {
            return false;
        }
        for (Touch& touch : _touches) {
            if (touch.IsDown()) {
                touch.Phase = TouchPhase::Canceled;
            }
        }
        return true;
    });
}

void Input::TurnWheel(Vec2 notches) {
    _queue.emplace_back([=, this] {
        _scrollDelta += notches;
        return true;
    });
}

void Input::PressKey(Key key, bool control) {
    _queue.emplace_back([=, this] {
        // A frame records a key once. A second press waits for the next frame, with or without
        // control, so two quick Backspaces count as two.
        if (WasKeyPressed(key)) {
            return false;
        }
        _pressedKeys.push_back({key, control});
        if (key == Key::Enter || key == Key::KeypadEnter) {
            _typedText += '\n';
        } else if (key == Key::Backspace) {
            _typedText += '\b';
        }
        return true;
    });
}

void Input::TypeText(std::string_view utf8) {
    _queue.emplace_back([this, text = std::string(utf8)] {
        _typedText += text;
        return true;
    });
}

bool Input::IsAnyFingerDown() const {
    return std::ranges::any_of(_touches, &Touch::IsDown);
}

bool Input::WasKeyPressed(Key key) const {
    return std::ranges::find(_pressedKeys, key, &KeyPress::key) != _pressedKeys.end();
}

bool Input::WasKeyPressedWithControl(Key key) const {
    return std::ranges::find(_pressedKeys, KeyPress{key, true}) != _pressedKeys.end();
}

void Input::BeginFrame() {
    ForgetLastFrame();
    while (!_queue.empty() && _queue.front()()) {
        _queue.pop_front();
    }
    if (!_touches.empty()) {
        _mousePosition = _touches.front().Position;
    }
}

void Input::ForgetLastFrame() {
    // Goes backwards, because erasing shifts the later entries. A touch that ended stays readable
    // for its last frame and goes here.
    for (int index = TouchCount() - 1; index >= 0; --index) {
        if (!GetTouch(index).IsDown()) {
            _touches.erase(_touches.begin() + index);
            _deviceFingers.erase(_deviceFingers.begin() + index);
        }
    }
    for (Touch& touch : _touches) {
        touch.Phase = TouchPhase::Stationary;
        touch.DeltaPosition = {};
    }
    _scrollDelta = {};
    _pressedKeys.clear();
    _typedText.clear();
}

bool Input::Begin(DeviceFinger finger, Vec2 position) {
    // A repeated press of a finger that is down is dropped. If the finger has lifted in this
    // frame, its new press waits until the old touch is forgotten.
    if (const Touch* known = Find(finger)) {
        return known->IsDown();
    }
    if (!MultiTouchEnabled && !_touches.empty()) {
        // A finger that is just lifting makes room in the next frame.
        return IsAnyFingerDown();
    }
    _touches.push_back({.FingerId = FreeFingerId(), .Position = position});
    _deviceFingers.push_back(finger);
    return true;
}

bool Input::Continue(DeviceFinger finger, Vec2 position, TouchPhase phase) {
    Touch* touch = Find(finger);
    if (!touch || !touch->IsDown()) {
        // A mouse without a touch is hovering, so only its position matters; for other fingers the
        // event is dropped.
        if (finger == kMouse) {
            _mousePosition = position;
        }
        return true;
    }
    // A tap that goes down and up within one frame thus shows its beginning now and its end in the
    // next.
    if (touch->Phase == TouchPhase::Began) {
        return false;
    }
    // Moves within a frame add up: from x = 10 to 13 and then 18 gives 3 + 5 = 8.
    touch->DeltaPosition += position - touch->Position;
    touch->Position = position;
    touch->Phase = phase;
    return true;
}

// The pointer leads into `_touches`, so adding or erasing a touch may invalidate it; null means an
// unknown finger.
Touch* Input::Find(DeviceFinger finger) {
    const auto found = std::ranges::find(_deviceFingers, finger);
    return found == _deviceFingers.end() ? nullptr : &*(_touches.begin() + (found - _deviceFingers.begin()));
}

int Input::FreeFingerId() const {
    // Takes the lowest free number: with 0 and 2 in use it returns 1.
    int id = 0;
    while (std::ranges::count(_touches, id, &Touch::FingerId) > 0) {
        ++id;
    }
    return id;
}

}  // namespace tarnwick
