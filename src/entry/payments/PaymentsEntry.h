#pragma once

class SaveHooks;

// Hands the payment postings to the receipt save: the deposit, bill, company and charge-slip routines of the
// windows whose postings are here (the program's entry calls it).
void RegisterPaymentPostings(SaveHooks &hooks);
