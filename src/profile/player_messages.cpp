#include "profile/player_messages.h"

#include "engine/reflect/fields.h"

namespace tarnwick {

void InitPlayerRequest::Describe(Fields& fields) {
    fields.Add("Identifier", Identifier).Key("identifier");
    fields.Add("Platform", Platform).Key("platform");
    fields.Add("ApplicationId", ApplicationId).Key("application_id");
    fields.Add("FacebookToken", FacebookToken).Key("facebook_token");
}

void InitPlayerProfileResponse::Describe(Fields& fields) {
    fields.Add("Account", Account).Key("account");
    fields.Add("Profile", Profile).Key("profile");
    fields.Add("Inventory", Inventory).Key("inventory");
}

void SavePlayerProfileRequest::Describe(Fields& fields) {
    fields.Add("Profile", Profile).Key("profile");
    fields.Add("Items", Items).Key("items_to_save");
}

void SavePlayerProfileResponse::Describe(Fields& fields) {
    fields.Add("Profile", Profile).Key("profile");
    fields.Add("Inventory", Inventory).Key("inventory");
    fields.Add("ItemsToRemove", ItemsToRemove).Key("itemstoRemove");
}

void OverwritePlayerProfileRequest::Describe(Fields& fields) {
    fields.Add("Profile", Profile).Key("profile");
    fields.Add("Items", Items).Key("items");
}

void OverwritePlayerProfileResponse::Describe(Fields& fields) {
    fields.Add("Profile", Profile).Key("profile");
    fields.Add("Inventory", Inventory).Key("inventory");
}

void SocialAccountRequest::Describe(Fields& fields) {
    fields.Add("FacebookToken", FacebookToken).Key("facebook_token");
    fields.Add("Platform", Platform).Key("platform");
}

void DefaultMigratePlayerAccountResponse::Describe(Fields& fields) {
    fields.Add("Result", Result).Key("result");
}

void FacebookAccountExistResponse::Describe(Fields& fields) {
    fields.Add("Exist", Exist).Key("exists");
}

}  // namespace tarnwick
