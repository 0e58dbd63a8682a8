# PV tester with a module list ("MNM", "MM1", "MCP", "MAM"); module lines carry
# check values and alfa (field 9) with its unit letter.
family = text
generation = 3
family_code = 70
name = PV TESTER
model = VQ 2718
fw = 1.08
hw = 2.0
serial = 18070042
firm = Zonnetechniek Bakker
user = K. Bakker
doc_version = 2
cal_date = 03.02.2025
crc = 1
crc_lines = M
modules = pv-vq2718.modules
