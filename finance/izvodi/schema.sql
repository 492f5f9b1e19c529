-- @verzija 1
-- Bank statements: a header per statement of one of the firm's accounts, its lines the money
-- paid out (Duguje) and received (Potrazuje). What a line pays is kept in Uplate.
CREATE TABLE Zag_Izv (
    Ziz_Id @ID@,
    Kom_Id INTEGER NOT NULL REFERENCES Komitenti,
    Tr_Id INTEGER REFERENCES Tekuci_Racuni,
    Val_Id INTEGER REFERENCES Valute,
    Ziz_Red_Br INTEGER,
    Ziz_Br_Dok VARCHAR(30),
    Ziz_Datum DATETIME,
    Ziz_Napomena VARCHAR(250),
    Ziz_Proknjizeno LOGICKI NOT NULL DEFAULT 0,
    Ziz_Devizni LOGICKI NOT NULL DEFAULT 0,
    Ziz_Gradjevinski LOGICKI NOT NULL DEFAULT 0,
    Ziz_Kurs DOUBLE PRECISION DEFAULT 0
);
CREATE INDEX IX_Zag_Izv_Datum ON Zag_Izv (Kom_Id, Ziz_Datum);
CREATE INDEX IX_Zag_Izv_Tr ON Zag_Izv (Tr_Id, Ziz_Datum);
CREATE TABLE Stv_Izv (
    Siz_Id @ID@,
    Ziz_Id INTEGER NOT NULL REFERENCES Zag_Izv,
    Pl_Id INTEGER REFERENCES Pravna_Lica,
    Fl_Id INTEGER REFERENCES Fizicka_Lica,
    Kon_Id INTEGER REFERENCES Konta,
    Tup_Id INTEGER REFERENCES Tipovi_Uplata,
    Siz_Red_Br INTEGER,
    Siz_Duguje DOUBLE PRECISION DEFAULT 0,
    Siz_Potrazuje DOUBLE PRECISION DEFAULT 0,
    Siz_Napomena VARCHAR(250),
    Zur_Id INTEGER,
    Zir_Id INTEGER,
    Paz_Id INTEGER
);
CREATE INDEX IX_Stv_Izv_Zag ON Stv_Izv (Ziz_Id);
CREATE INDEX IX_Stv_Izv_Pl ON Stv_Izv (Pl_Id);
-- @verzija 2
-- The ordinal is unique per firm, kind and year of the statement's date; 0 (the opening
-- balance's statement) is outside the numbering. A statement that already repeated one keeps it:
-- it is marked with its own id, every other with 0.
ALTER TABLE Zag_Izv ADD COLUMN Ziz_Red_Br_Ponovljen INTEGER DEFAULT 0 NOT NULL;
UPDATE Zag_Izv SET Ziz_Red_Br_Ponovljen = Ziz_Id WHERE Ziz_Red_Br > 0 AND Ziz_Id NOT IN (SELECT MIN(Ziz_Id) FROM Zag_Izv WHERE Ziz_Red_Br > 0 GROUP BY Kom_Id, Ziz_Devizni, Ziz_Gradjevinski, @GODINA(Ziz_Datum)@, Ziz_Red_Br);
CREATE UNIQUE INDEX UX_Zag_Izv_Red_Br ON Zag_Izv (Kom_Id, Ziz_Devizni, Ziz_Gradjevinski, @GODINA(Ziz_Datum)@, Ziz_Red_Br, Ziz_Red_Br_Ponovljen) WHERE Ziz_Red_Br > 0;
