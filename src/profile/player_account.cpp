#include "profile/player_account.h"

#include "engine/reflect/fields.h"

namespace tarnwick {

void PlayerAccount::Describe(Fields& fields) {
    fields.Add("Token", Token).Key("token");
    fields.Add("AccountId", AccountId).Key("account_id");
    fields.Add("Type", Type).Key("type");
    fields.Add("Identifier", Identifier).Key("identifier");
    fields.Add("Sessions", Sessions).Key("sessions");
    fields.Add("SessionsSameDay", SessionsSameDay).Key("sessions_same_day");
    fields.Add("DaysPlayed", DaysPlayed).Key("days_played");
    fields.Add("ConsecutiveDaysPlayed", ConsecutiveDaysPlayed).Key("consecutive_days_played");
    fields.Property("FirstLoginToday", this, &PlayerAccount::FirstLoginToday);
}

}  // namespace tarnwick
