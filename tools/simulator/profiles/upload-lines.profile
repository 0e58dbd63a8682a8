# Installation tester that takes its structure as lines (generation 3); with
# levels = 4 each line carries four level numbers and a check value.
family = text
generation = 3
family_code = 51
name = INSTALLATION TESTER
model = VQ 2735
fw = 2.14
serial = 15230417
levels = 4
crc = 0
