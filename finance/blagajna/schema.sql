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
-- @verzija 2
-- The firm's two cash desks (Zblg_Blagajna_Bonova: 0 ordinary, 1 voucher): documents and their
-- lines, each line a receipt (Uplata) or a payment (Isplata) of a movement kind.
CREATE TABLE Zag_Blag (
    Zblg_Id @ID@,
    Kom_Id INTEGER NOT NULL REFERENCES Komitenti,
    Zblg_Blagajna_Bonova LOGICKI NOT NULL DEFAULT 0,
    Zblg_Red_Br INTEGER,
    Zblg_Br_Dok VARCHAR(20),
    Zblg_Datum DATETIME,
    Zblg_Vreme DATETIME,
    Zblg_Opis VARCHAR(200),
    Pl_Id INTEGER REFERENCES Pravna_Lica,
    Fl_Id INTEGER REFERENCES Fizicka_Lica,
    Zblg_Proknjizeno_Fin LOGICKI DEFAULT 0
);
CREATE INDEX IX_Zag_Blag_Datum ON Zag_Blag (Kom_Id, Zblg_Blagajna_Bonova, Zblg_Datum);
CREATE TABLE Stv_Blag (
    Sblg_Id @ID@,
    Zblg_Id INTEGER NOT NULL REFERENCES Zag_Blag,
    Vbp_Id INTEGER REFERENCES Vrste_Blagajnickih_Promena,
    Pl_Id INTEGER REFERENCES Pravna_Lica,
    Fl_Id INTEGER REFERENCES Fizicka_Lica,
    Sblg_Red_Br INTEGER,
    Sblg_Uplata DOUBLE PRECISION DEFAULT 0,
    Sblg_Isplata DOUBLE PRECISION DEFAULT 0,
    Sblg_Napomena VARCHAR(150)
);
CREATE INDEX IX_Stv_Blag_Zag ON Stv_Blag (Zblg_Id);
CREATE INDEX IX_Stv_Blag_Pl ON Stv_Blag (Pl_Id);
