-- @verzija 1
-- Work orders, as far as the invoice lines that deliver them read them.
CREATE TABLE Zag_Nal (
    Znl_Id @ID@,
    Kom_Id INTEGER NOT NULL REFERENCES Komitenti,
    Pl_Id INTEGER REFERENCES Pravna_Lica,
    Znl_Red_Br INTEGER,
    Znl_Br_Dok VARCHAR(30),
    Znl_Naslov VARCHAR(250),
    Znl_Datum DATETIME,
    Znl_Kolicina DOUBLE PRECISION DEFAULT 0,
    Znl_Zavrsen LOGICKI DEFAULT 0 NOT NULL,
    Znl_Proknjizeno_Fin LOGICKI DEFAULT 0 NOT NULL
);
CREATE INDEX IX_Zag_Nal_Pl ON Zag_Nal (Kom_Id, Pl_Id);
