#pragma once

#include <string>

/// What the game state asks of the application. Every call does nothing by default.
class StateListener {
public:
    virtual ~StateListener() = default;

    /// The save file was written and should be copied to the cloud.
    virtual void uploadGameDataTonet() {}
    virtual void updateUserEconomics() {}

    virtual void downloadLevelData(int /*levelId*/, const std::string& /*fileName*/,
                                   const std::string& /*levelName*/) {}
    virtual void downloadMushroomLevelData(int /*levelId*/, const std::string& /*fileName*/,
                                           const std::string& /*levelName*/, int /*hut*/) {}
    /// A level request ended without a download: the cache served it, or its answer was unusable.
    virtual void levelDataArrived(bool /*success*/) {}

    virtual void submitAchievement(const std::string& /*id*/, const std::string& /*title*/) {}
    virtual void sendFuseEventPerLevel(const std::string& /*name*/) {}
};
