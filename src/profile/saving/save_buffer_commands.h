#pragma once

#include "di/command.h"
#include "profile/saving/save_buffer.h"

namespace tarnwick {

class ApplicationModel;
class PlayerModel;

/// Asks for a buffered save on the device. The tutorial has save points of its own, so nothing is asked during it.
class RequestSaveCommand : public Command {
public:
    void Execute() override;

private:
    virtual SaveInfo GetSaveInfo() const { return {}; }

    Inject<ISaveBuffer> _saveBuffer{this};
    Inject<PlayerModel> _playerModel{this};
    Inject<ApplicationModel> _applicationModel{this};
};

/// The same for the save that a signal describes.
class RequestSaveIfNeededCommand : public RequestSaveCommand {
private:
    SaveInfo GetSaveInfo() const override { return *_saveInfo; }

    Inject<SaveInfo> _saveInfo{this};
};

/// Lets buffered saves run again, starting with the one held back.
class EnableSaveBufferCommand : public Command {
public:
    void Execute() override { _saveBuffer->EnableSave(); }

private:
    Inject<ISaveBuffer> _saveBuffer{this};
};

/// Holds buffered saves back.
class DisableSaveBufferCommand : public Command {
public:
    void Execute() override { _saveBuffer->DisableSave(true); }

private:
    Inject<ISaveBuffer> _saveBuffer{this};
};

}  // namespace tarnwick
