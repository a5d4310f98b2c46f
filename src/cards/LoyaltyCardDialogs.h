#pragma once

class SaveHooks;

// Puts the loyalty-card dialogs behind receipt entry: the loyalty card that earns a saved receipt's points
// (frmLoyaltyCard, the save's LoyaltyCard hook) and the redemption of a "VR" or "DL" line (frmLoyaltyCardRedeem,
// the line look-ups' redemption dialog). One object of each dialog serves every call; each showing starts from
// its design state and the caller's values.
void RegisterLoyaltyCardDialogs(SaveHooks &save);
