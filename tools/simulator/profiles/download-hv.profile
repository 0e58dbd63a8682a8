# High-voltage insulation tester of the first-generation binary family; one
# record carries a graph.
family = binary
family_code = 40
name = INSULATION TESTER
model = VQ 2810
fw = 1.10
serial = 28100042
firm = Kalmir Service
blocks = download-hv.blocks
