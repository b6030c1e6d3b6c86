"""The asset baker: sources become jobs, and the oven turns jobs into files."""
