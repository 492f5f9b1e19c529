-- @verzija 1
-- Cash-discount rules of a firm, of one buyer or of one invoice, optionally narrowed to an
-- article group or an article. Scope ids not used by a rule are NULL.
CREATE TABLE Kassas_Konto (
    Ksk_Id @ID@,
    Kom_Id INTEGER NOT NULL REFERENCES Komitenti,
    Pl_Id INTEGER REFERENCES Pravna_Lica,
    Zir_Id INTEGER,
    Grp_Id INTEGER REFERENCES Grupe_Roba,
    Rob_Id INTEGER REFERENCES Roba,
    Ksk_Za_Valutu LOGICKI DEFAULT 0,
    Ksk_Rok_Od INTEGER DEFAULT 0,
    Ksk_Rok_Do INTEGER DEFAULT 0,
    Ksk_Procenat DOUBLE PRECISION DEFAULT 0
);
CREATE INDEX Kassas_Konto_Kom_Pl ON Kassas_Konto (Kom_Id, Pl_Id);
CREATE INDEX Kassas_Konto_Zir ON Kassas_Konto (Zir_Id);
