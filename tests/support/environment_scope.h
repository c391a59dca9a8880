#pragma once
// An environment variable set (or removed) for the life of the object; what it was comes back after.
#include <cstdlib>
#include <optional>
#include <string>

namespace spanwright::testing_support {

class EnvironmentScope {
public:
    // Sets the variable; with no value it is removed.
    EnvironmentScope(const char* name, const std::optional<std::string>& value) : name_(name)
    {
        if (const char* was = std::getenv(name)) previous_ = was;
        Put(value);
    }
    ~EnvironmentScope() { Put(previous_); }
    EnvironmentScope(const EnvironmentScope&) = delete;
    EnvironmentScope& operator=(const EnvironmentScope&) = delete;

private:
    void Put(const std::optional<std::string>& value) const
    {
        if (value)
            setenv(name_.c_str(), value->c_str(), 1);
        else
            unsetenv(name_.c_str());
    }

    std::string name_;
    std::optional<std::string> previous_;
};

} // namespace spanwright::testing_support
