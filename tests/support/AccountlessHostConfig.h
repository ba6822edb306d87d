#pragma once

#include "host/AppShell.h"

namespace veruvu::testing {

/// The part of a test's host configuration that no test of the hall's services needs: a device on which no
/// account was ever saved, and which keeps none.
class AccountlessHostConfig : public HostConfig {
public:
    std::vector<AccountRecord> GetAccountList() const override { return {}; }
    std::optional<AccountRecord> FindAccount(UserId) const override { return {}; }
    std::optional<AccountRecord> FindAccount(std::string_view) const override { return {}; }
    std::optional<AccountRecord> GetLastLoginAccount() const override { return {}; }
    std::optional<AccountRecord> GetLastLoginAccountByType(LoginType) const override { return {}; }
    void SaveAccount(const AccountRecord&) override {}
    void RemoveAccount(UserId) override {}
};

} // namespace veruvu::testing
