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
-- @verzija 3
-- The cash account's two sides: the receipts and the payouts of a cash document, each its own
-- element, so that a scheme books them on the debit and the credit side apart.
INSERT INTO Knjizni_Elementi (Dok_Id, Ke_Naziv, Ke_Opis)
SELECT Dok_Id, 'BLAGAJNA - UPLATE', 'Uplate u blagajnu' FROM Dokument WHERE Dok_Oznaka = 'B';
INSERT INTO Knjizni_Elementi (Dok_Id, Ke_Naziv, Ke_Opis)
SELECT Dok_Id, 'BLAGAJNA - ISPLATE', 'Isplate iz blagajne' FROM Dokument WHERE Dok_Oznaka = 'B';
-- @verzija 4
-- The ordinal is unique per firm, cash desk and year of the document's date; a document without
-- a date, or without an ordinal above 0, is outside the numbering. A document that already
-- repeated one keeps it: it is marked with its own id, every other with 0.
ALTER TABLE Zag_Blag ADD COLUMN Zblg_Red_Br_Ponovljen INTEGER DEFAULT 0 NOT NULL;
UPDATE Zag_Blag SET Zblg_Red_Br_Ponovljen = Zblg_Id WHERE Zblg_Red_Br > 0 AND Zblg_Datum IS NOT NULL AND Zblg_Id NOT IN (SELECT MIN(Zblg_Id) FROM Zag_Blag WHERE Zblg_Red_Br > 0 AND Zblg_Datum IS NOT NULL GROUP BY Kom_Id, Zblg_Blagajna_Bonova, @GODINA(Zblg_Datum)@, Zblg_Red_Br);
CREATE UNIQUE INDEX UX_Zag_Blag_Red_Br ON Zag_Blag (Kom_Id, Zblg_Blagajna_Bonova, @GODINA(Zblg_Datum)@, Zblg_Red_Br, Zblg_Red_Br_Ponovljen) WHERE Zblg_Red_Br > 0 AND Zblg_Datum IS NOT NULL;
