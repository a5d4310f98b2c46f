#pragma once

class SaveHooks;

// Hands the postings of assessed charge lines and typed-in item lines to the receipt save, for every window kind
// (the program's entry calls it).
void RegisterItemPostings(SaveHooks &hooks);
