-- @verzija 1
-- Instalment plans: each row one instalment of exactly one owner (a customer order, a closing
-- note, a retail invoice or a loan). Closing notes and loans are kept by no folder yet, so their
-- columns carry no reference. A retail invoice's plan goes with the invoice.
CREATE TABLE Rate (
    Rata_Id @ID@,
    Zipor_Id INTEGER REFERENCES Zi_Por,
    Zklj_Id INTEGER,
    Zim_Id INTEGER REFERENCES Zim_Rac ON DELETE CASCADE,
    Kre_Id INTEGER,
    Rata_Red_Br INTEGER DEFAULT 0,
    Rata_Datum DATETIME,
    Rata_Iznos DOUBLE PRECISION DEFAULT 0,
    Rata_Iznos_U_Devizi DOUBLE PRECISION DEFAULT 0,
    Rata_Kamata DOUBLE PRECISION DEFAULT 0,
    Rata_Kamata_U_Devizi DOUBLE PRECISION DEFAULT 0,
    Rata_Napomena VARCHAR(150)
);
CREATE INDEX IX_Rate_Zipor ON Rate (Zipor_Id);
CREATE INDEX IX_Rate_Zklj ON Rate (Zklj_Id);
CREATE INDEX IX_Rate_Zim ON Rate (Zim_Id);
CREATE INDEX IX_Rate_Kre ON Rate (Kre_Id);
