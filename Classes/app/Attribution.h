#pragma once

#include <string>

/// The install-attribution service. This base contacts nobody; a host that has such a service derives from
/// it and hands it to `AppShell::setAttribution`.
class Attribution {
public:
    enum class Environment { Sandbox, Production };

    virtual ~Attribution() = default;
    virtual void start(const std::string& /*appToken*/, Environment /*environment*/) {}
    virtual void pause() {}
    virtual void resume() {}
    virtual void trackEvent(const std::string& /*eventToken*/) {}
};
