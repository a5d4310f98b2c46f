#pragma once

// A database failure as ui::ShowFailure shows it: a box with the critical icon, what failed in plain words, and
// the database's own description at the start of the box's detail.

#include "platform/db/DbError.h"
#include "platform/ui/Failures.h"
#include "platform/ui/MessageScript.h"

inline bool ShowsDatabaseFailure(const ui::Prompt &prompt, const db::DbError &error)
{
    return prompt.icon == ui::vbCritical && prompt.prompt == ui::FailureText(error) &&
           prompt.detail.startsWith(error.Description);
}
