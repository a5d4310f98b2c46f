-- The demo hospital's master files: doctors, companies and revenue codes.

INSERT INTO tbCoDoctor (DoctorID, LastName, FirstName, MiddleName) VALUES ('D001', 'AQUINO', 'ROBERTO', 'SANTOS');
INSERT INTO tbCoDoctor (DoctorID, LastName, FirstName, MiddleName) VALUES ('D002', 'BAUTISTA', 'LIZA', 'CRUZ');
INSERT INTO tbCoDoctor (DoctorID, LastName, FirstName, MiddleName) VALUES ('D003', 'CASTILLO', 'MIGUEL', 'TAN');

INSERT INTO tbCoCompany (AccountNum, Company, Class, HouseStreet) VALUES ('C001', 'ACME MANUFACTURING CORP.', 'C', '12 Industrial Road');
INSERT INTO tbCoCompany (AccountNum, Company, Class, HouseStreet) VALUES ('C002', 'BLUE SHIELD HEALTH PLAN', 'Q', '8 Insurance Plaza');
INSERT INTO tbCoCompany (AccountNum, Company, Class, HouseStreet) VALUES ('C003', 'CITY GOVERNMENT EMPLOYEES', 'G', 'City Hall Compound');

INSERT INTO tbCoRevenueCode (RevenueID, ItemName, DRCR, GroupCode) VALUES ('LB', 'LABORATORY', 'C', 'A');
INSERT INTO tbCoRevenueCode (RevenueID, ItemName, DRCR, GroupCode) VALUES ('XR', 'X-RAY', 'C', 'A');
INSERT INTO tbCoRevenueCode (RevenueID, ItemName, DRCR, GroupCode) VALUES ('US', 'ULTRASOUND', 'C', 'A');
INSERT INTO tbCoRevenueCode (RevenueID, ItemName, DRCR, GroupCode) VALUES ('CT', 'CT SCAN', 'C', 'A');
INSERT INTO tbCoRevenueCode (RevenueID, ItemName, DRCR, GroupCode) VALUES ('HS', 'HEART STATION', 'C', 'A');
INSERT INTO tbCoRevenueCode (RevenueID, ItemName, DRCR, GroupCode) VALUES ('MS', 'MEDICAL SUPPLIES AND SERVICES', 'C', 'B');
INSERT INTO tbCoRevenueCode (RevenueID, ItemName, DRCR, GroupCode) VALUES ('MD', 'PROFESSIONAL FEE', 'C', 'D');
