-- @verzija 1
-- Outgoing pre-invoices, as far as the invoices made from them read them.
CREATE TABLE Zi_Pred (
    Zipr_Id @ID@,
    Kom_Id INTEGER NOT NULL REFERENCES Komitenti,
    Pl_Id INTEGER REFERENCES Pravna_Lica,
    Zipr_Red_Br INTEGER,
    Zipr_Br_Dok VARCHAR(30),
    Zipr_Datum DATETIME
);
