-- @verzija 1
-- Contracts, as far as the documents that point to one read them.
CREATE TABLE Ugovori (
    Ugo_Id @ID@,
    Kom_Id INTEGER NOT NULL REFERENCES Komitenti,
    Pl_Id INTEGER REFERENCES Pravna_Lica,
    Fl_Id INTEGER REFERENCES Fizicka_Lica,
    Ugo_Red_Br INTEGER,
    Ugo_Br_Dok VARCHAR(30),
    Ugo_Datum DATETIME,
    Ugo_Naziv VARCHAR(150)
);
