# Installation tester that takes its structure item by item in a dialogue
# (generation 2) and gives each item an identifier; "MST" streams it back.
family = text
generation = 2
family_code = 50
name = INSTALLATION TESTER
model = VQ 2711
fw = 1.30
serial = 09110022
firm = Installatiebedrijf Smit
user = P. Smit
crc = 0
