-- @verzija 1
-- Cash-desk movement kinds, per firm; a kind is found within a firm, and matched across
-- firms, by its mark.
CREATE TABLE Vrste_Blagajnickih_Promena (
    Vbp_Id @ID@,
    Kom_Id INTEGER NOT NULL REFERENCES Komitenti,
    Vbp_NAZIV VARCHAR(150),
    Vbp_Oznaka VARCHAR(10)
);
CREATE INDEX IX_Vrste_Blagajnickih_Promena_Oznaka ON Vrste_Blagajnickih_Promena (Kom_Id, Vbp_Oznaka);
