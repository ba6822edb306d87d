/*
 * Keeps the logged-in user as one shared record of plain fields with thin accessors. Strings and
 * maps are returned by reference, so a caller sees later changes and must copy a value to keep the
 * old one. The setters change this record alone: they send nothing and do not touch the set of
 * updated fields.
 */
#pragma once

#include "base/Service.h"
#include "host/Records.h"

#include <set>

namespace veruvu {

/// The logged-in user. The host writes the fields; the client uses the methods.
struct Myself {
    UserId id = 0;
    std::string sessionKey;
    std::string account;
    std::string nickname;
    int faceId = 0;
    std::string customFace;
    // The braces start the enum at zero; without them it would hold an indeterminate value in a
    // default-initialised record.
    Gender genderType{};
    ServiceString::UserDefine::GuardianType guardianType{};
    ServiceString::UserDefine::UserType userType{};
    /// The stored form of the login password.
    std::string passwd;
    /// The remembered bank password; empty when there is none.
    std::string bankPasswd;
    Amount wealth = 0;
    Amount diamond = 0;
    Amount gold = 0;
    Amount awardTicket = 0;
    Amount activeScore = 0;
    Amount weeklyActiveScore = 0;
    bool bindMobile = false;
    bool firstLogin = false;
    std::map<int, UserItem> items;
    std::map<int, GameBoxInfo> gameboxInfoMap;
    /// The fields that the user update being handled has changed.
    std::set<ServiceString::UpdateDefine::UserField> updatedFields;

    UserId GetId() const { return id; }
    const std::string& GetSessionKey() const { return sessionKey; }
    const std::string& GetAccount() const { return account; }
    const std::string& GetNickname() const { return nickname; }
    int GetFaceId() const { return faceId; }
    const std::string& GetCustomFace() const { return customFace; }
    Gender GetGenderType() const { return genderType; }
    ServiceString::UserDefine::GuardianType GetGuardianType() const { return guardianType; }
    ServiceString::UserDefine::UserType GetUserType() const { return userType; }
    const std::string& GetPasswd() const { return passwd; }
    const std::string& GetBankPasswd() const { return bankPasswd; }
    Amount GetWealth() const { return wealth; }
    Amount GetDiamond() const { return diamond; }
    Amount GetGold() const { return gold; }
    Amount GetAwardTicket() const { return awardTicket; }
    Amount GetActiveScore() const { return activeScore; }
    Amount GetWeeklyActiveScore() const { return weeklyActiveScore; }
    const std::map<int, GameBoxInfo>& GetGameboxInfoMap() const { return gameboxInfoMap; }
    bool IsBindMobile() const { return bindMobile; }
    bool IsFirstLogin() const { return firstLogin; }
    // Speaks only for the update in hand; a local `SetGender`, for instance, does not make its
    // field count as updated.
    bool IsFieldUpdate(ServiceString::UpdateDefine::UserField field) const {
        return updatedFields.contains(field);
    }
    // An unknown id gives null and adds no entry. The pointer leads into the map, so it outlives
    // other insertions but not the removal of its own item.
    const UserItem* GetItemByID(int itemId) const {
        return items.contains(itemId) ? &items.at(itemId) : nullptr;
    }
    // The pointer follows the same rule as that of `GetItemByID`: check for null, and do not keep
    // it beyond its entry.
    const GameBoxInfo* FindGameBoxInfo(int boxCode) const {
        return gameboxInfoMap.contains(boxCode) ? &gameboxInfoMap.at(boxCode) : nullptr;
    }

    /// The server learns of it only through `SendModifyProfile`.
    void SetGender(Gender gender) { genderType = gender; }
    void SetUserType(ServiceString::UserDefine::UserType type) { userType = type; }
    // Stores the text as given; a plain password must first go through `getUserPassword` of the
    // plaza controller.
    void SetPasswd(std::string_view storedForm) { passwd = storedForm; }
    void SetBankPasswd(std::string_view password) { bankPasswd = password; }
};

inline Service<Myself> theMyself;

} // namespace veruvu
