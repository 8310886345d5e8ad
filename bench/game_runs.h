#pragma once

#include <map>
#include <string>

#include "engine/platform/window.h"

/// What the real game costs, played by touches through the test driver. Each run is a new process of the benchmark,
/// so that its start and its memory are its own.
namespace tarnwick::game_runs {

/// The measures of one run, by name: seconds of processor time, or bytes.
using Figures = std::map<std::string, double>;

/// Where a run's process draws.
struct Place {
    /// In a real window on the X display that `DISPLAY` names, rather than offscreen.
    bool onDisplay = false;
    /// The window's size, or the reference load's.
    int width = 0;
    int height = 0;
    /// With the driver's caches of compiled programs, and the game's, in an empty folder, as on a new machine.
    bool coldCaches = false;
};

/// Starts a new process for the run, `BENCH --run NAME --size WIDTHxHEIGHT`, and collects what it prints. The runs are:
/// - `empty_window`: opens a window and shows one cleared frame.
/// - `startup`: the game without a window, until its common start-up has completed.
/// - `crime_scene`: the game in a window, from the map through the first crime scene and back.
/// - `tiles_swap`: the game in a window, from the map through the lighthouse's case to its tiles swap.
/// - `crime_scene_play`, `landing_idle`, `map_idle_first_case`, `map_idle`, `map_pan`, `dialog`: the game in a window,
///   playing half a minute of the first crime scene, standing still on the landing menu or on the map of a player who
///   has solved the first case or the first two, dragging the map, or typing out a line of the first case's opening
///   dialog; each prints the processor seconds spent on a second of it.
/// - `trips`: the game from the map through a crime scene and back, fifty times.
/// - `bare_frame`: a frame of the bare loop, which `RunHere` leaves to the benchmark itself.
Figures Run(const std::string& name, const Place& place = {});

/// The body of that process: makes the run and prints each figure as "name value". Returns the exit code.
int RunHere(const std::string& name, const WindowOptions& window);

}  // namespace tarnwick::game_runs
