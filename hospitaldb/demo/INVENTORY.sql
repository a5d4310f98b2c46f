-- The demo hospital's stock items: supplies (CS) and medicines (PH); one supply kept out of the senior discount,
-- two medicines at their government reference price (MDRP), one of them with a fixed price.
INSERT INTO tbInvmaster (ItemID, Description, isSeniorDiscounted, isMDRP, fixedprice) VALUES ('CS001', 'SYRINGE 5CC', 1, 0, 0);
INSERT INTO tbInvmaster (ItemID, Description, isSeniorDiscounted, isMDRP, fixedprice) VALUES ('CS002', 'ADULT DIAPER', 0, 0, 0);
INSERT INTO tbInvmaster (ItemID, Description, isSeniorDiscounted, isMDRP, fixedprice) VALUES ('PH001', 'PARACETAMOL 500MG TAB', 1, 0, 0);
INSERT INTO tbInvmaster (ItemID, Description, isSeniorDiscounted, isMDRP, fixedprice) VALUES ('PH002', 'AMLODIPINE 5MG TAB', 1, 1, 0);
INSERT INTO tbInvmaster (ItemID, Description, isSeniorDiscounted, isMDRP, fixedprice) VALUES ('PH003', 'METFORMIN 500MG TAB', 1, 1, 12.5);
-- ---- Sequence-mode postings: a kit sold as a package item (its code ends in "P") -------------------------------
INSERT INTO tbInvmaster (ItemID, Description, isSeniorDiscounted, isMDRP, fixedprice) VALUES ('CS010P', 'PRENATAL KIT', 1, 0, 0);
-- ---- end of the sequence-mode postings block -------------------------------------------------------------------
