# The whole build of the "fuzz" preset: the readers and what they call. Their files also hold code that never runs here,
# whose needs are left unresolved so that the rest of the game stays out. A crash at address 0 means a missing file.
file(GLOB reader_sources CONFIGURE_DEPENDS src/engine/reflect/*.cpp src/localization/table/*.cpp)
add_executable(readers_fuzzer
    tests/fuzz/readers_fuzzer.cpp
    ${reader_sources}
    src/backend/player/sign_in_answer.cpp
    src/case/model/case_save_data.cpp
    src/core/serialization/json_adapter.cpp
    src/di/bindable_types.cpp
    src/di/binding.cpp
    src/di/injector.cpp
    src/engine/engine.cpp
    src/engine/event/delegate.cpp
    src/engine/event/event.cpp
    src/engine/event/tracked.cpp
    src/engine/log.cpp
    src/engine/platform/encoding.cpp
    src/engine/scene/world.cpp
    src/frame/logging/game_logger.cpp
    src/profile/inventory_model.cpp
    src/profile/migration/saved_player_profile.cpp
    src/profile/player_account.cpp
    src/profile/player_copy_reader.cpp
    src/profile/player_messages.cpp
    src/profile/player_profile.cpp
    src/profile/player_progression_service.cpp
    src/profile/player_progression_strategies.cpp
    src/profile/saved/currency_stack.cpp
    src/profile/saved/purchase_records.cpp
    src/profile/saved/timer_model.cpp)
target_include_directories(readers_fuzzer PRIVATE src)
target_compile_options(readers_fuzzer PRIVATE -fsanitize=fuzzer)
target_link_options(readers_fuzzer PRIVATE -fsanitize=fuzzer -Wl,--unresolved-symbols=ignore-all)
target_link_libraries(readers_fuzzer PRIVATE
    fmt::fmt Boost::headers nlohmann_json::nlohmann_json PkgConfig::PlatformLibraries)
