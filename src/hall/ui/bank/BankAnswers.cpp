/*
 * Turns the bank's numeric results into the sentences shown to the player, with one switch for
 * each kind of request. Each switch ends in a general failure text, so a code that is not listed
 * still gets an answer and the functions never return an empty view for want of a case.
 */
#include "hall/ui/bank/BankAnswers.h"

#include "hall/config/ClientString.h"
#include "host/ServiceString.h"

namespace veruvu {

using namespace ServiceString::UserDefine;
namespace Text = ClientString;

std::string_view depositText(int result) {
    switch (result) {
    case DEPOSIT_WEALTH_ERR_SUCCESS:
        return Text::STRING_DEPOSIT_WEALTH_ERR_SUCCESS;
    case DEPOSIT_WEALTH_ERR_NOTENOUGH:
        return Text::STRING_DEPOSIT_WEALTH_ERR_NOTENOUGH;
    case DEPOSIT_WEALTH_ERR_LOCKED:
        return Text::STRING_DEPOSIT_WEALTH_ERR_LOCKED;
    default:
        return Text::STRING_DEPOSIT_WEALTH_ERR_FAILED;
    }
}

std::string_view withdrawalText(int result) {
    switch (result) {
    case WITHDRAW_WEALTH_ERR_SUCCESS:
        // The code and its sentence share this name. Text:: picks the sentence, while the
        // unqualified case label is the code.
        return Text::WITHDRAW_WEALTH_ERR_SUCCESS;
    case WITHDRAW_WEALTH_ERR_PASSWORD_WRONG:
        return Text::STRING_WITHDRAW_BANK_PWD_ERROR;
    case WITHDRAW_WEALTH_ERR_WEALTH_NOTENOUGH:
        return Text::STRING_WITHDRAW_WEALTH_ERR_WEALTH_NOTENOUGH;
    case WITHDRAW_WEALTH_ERR_VERIFY_CODE_WRONG:
        return Text::STRING_WITHDRAW_WEALTH_ERR_VERIFY_CODE_WRONG;
    case WITHDRAW_WEALTH_ERR_VERIFY_CODE_EXPIRED:
        return Text::STRING_WITHDRAW_WEALTH_ERR_VERIFY_CODE_EXPIRED;
    case WITHDRAW_WEALTH_ERR_ACCESS_TOKEN_WRONG:
        return Text::STRING_WITHDRAW_WEALTH_ERR_ACCESS_TOKEN_WRONG;
    case WITHDRAW_WEALTH_ERR_ACCESS_TOKEN_EXPIRED:
        return Text::STRING_WITHDRAW_WEALTH_ERR_ACCESS_TOKEN_EXPIRED;
    case WITHDRAW_WEALTH_ERR_BANKPASS_UNINIT:
        return Text::STRING_WITHDRAW_WEALTH_ERR_BANKPASS_UNINIT;
    // A new withdrawal code lands here until it gets its own case, and the player then reads only
    // that the withdrawal failed.
    default:
        return Text::STRING_WITHDRAW_WEALTH_ERR_FAILED;
    }
}

std::string_view passwordChangeText(int result) {
    switch (result) {
    case MODIFY_BANK_PWD_ERR_SUCCESS:
        return Text::STRING_MODEFY_BANK_PWD_SUCCESS;
    case MODIFY_BANK_PWD_ERR_INCORRECT:
        return Text::STRING_MODIFY_BANK_PWD_ERR_INCORRECT;
    case MODIFY_BANK_PWD_ERR_UNINIT:
        return Text::STRING_MODIFY_BANK_PWD_ERR_UNINIT;
    // Any code besides the three above reads as a plain failure.
    default:
        return Text::STRING_MODIFY_BANK_PWD_ERR_FAILED;
    }
}

} // namespace veruvu
