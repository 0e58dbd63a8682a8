# Generation-2 installation tester whose structure is written from the address
# numbers alone: fixed-column addresses ("P;"), mark-up rows ("X"), results in
# the instrument's own function codes (family 52), no check values.
family = text
generation = 2
family_code = 52
name = INSTALLATION TESTER
model = VQ 2731
fw = 1.30
hw = 1.0
serial = 09110023
firm = Installatiebedrijf Smit
user = P. Smit
crc = 0
records = download-gen2.records
