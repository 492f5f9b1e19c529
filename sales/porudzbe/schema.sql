-- @verzija 1
-- Customer orders, as far as the invoices made from them read them.
CREATE TABLE Zi_Por (
    Zipor_Id @ID@,
    Kom_Id INTEGER NOT NULL REFERENCES Komitenti,
    Pl_Id INTEGER REFERENCES Pravna_Lica,
    Zipor_Red_Br INTEGER,
    Zipor_Br_Dok VARCHAR(30),
    Zipor_Datum DATETIME
);
