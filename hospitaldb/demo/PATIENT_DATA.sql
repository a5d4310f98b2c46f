-- The demo hospital's settings row: a general client with every switch off.

INSERT INTO tbHospitalInfo (Company, Address1, MTSServerName, FinanceOfficer, Bookkeeper, Administrator, HeadCashier,
    ReceivablePassword, ClientName, isSepORVAT, isVarminaOR, isLoyaltyCard, isAllowedDefaultProcess,
    IsAllowMDEntryValidate, isAllowChargeSlip, IsNotAllowORPrintDetailed, share2, IsAllowDebitCard,
    isAllowMDRPSeniorNoDiscount, IsAllowClinicSystemSetup, isAllowPORefNum, isAllowCashierSuperVisorRights,
    isAllowLumpsumSeparate)
VALUES ('Norvane Demo Hospital', '100 Demo Avenue, Sample City', '', 'Dana R. Cruz', 'Paolo S. Lim', 'Elena T. Garcia',
    'Samuel O. Dizon', NULL, 'DEMO', 0, 0, 0, 'False',
    0, 0, 0, 0, 0,
    0, 0, 0, 0,
    0);
